// TODO(services): delete this file with the first service.
