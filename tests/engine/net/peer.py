"""Servers of other people's making, on free loopback ports, for the network tests.

Usage: peer.py FOLDER. Makes its certificates there, prints its ports as one JSON line, and ends when its output is closed.
"""

import asyncio
import http
import json
import os
import pathlib
import select
import socket
import ssl
import subprocess
import sys
import threading

import websockets

HOST = "127.0.0.1"
folder = pathlib.Path(sys.argv[1])


def certificate(name, host, trusted):
    cert, key = folder / f"{name}.pem", folder / f"{name}.key"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
        + ["-subj", f"/CN={name}", "-addext", f"subjectAltName=DNS:{host}", "-out", cert, "-keyout", key],
        check=True,
        capture_output=True,
    )
    if trusted:
        with open(folder / "trusted.pem", "a") as bundle:
            bundle.write(cert.read_text())
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    return context


async def answer_http(path, _headers):
    return (http.HTTPStatus.OK, [], b"hello") if path == "/page" else None


# The header of a text frame of 2^40 bytes.
OVERLONG = b"\x81\x7f" + (1 << 40).to_bytes(8, "big")


def text_frame(text):
    data = text.encode()
    size = bytes([len(data)]) if len(data) < 126 else b"\x7e" + len(data).to_bytes(2, "big")
    return b"\x81" + size + data


async def talk(client):
    await client.send(f"{client.path} {client.request_headers.get('Authorization')}")
    async for message in client:
        # A chat envelope names the command as its type, and may carry a greeting in its payload.
        greeting = "hello" if message.endswith("after hello") else ""
        if message.startswith("{"):
            envelope = json.loads(message)
            message, greeting = envelope["type"], envelope["payload"].get("greeting", "")
        if message == "fragments":
            await client.send(["a" * 8192, "b" * 8192, "c" * 100])
        elif message == "ping":
            await (await client.ping())
            await client.send(b"\x00pong")
        elif message == "huge":
            await client.send("x" * (3 << 20))
        elif message.startswith("overlong"):
            # In one write, behind the greeting if there is one.
            client.transport.write((text_frame(greeting) if greeting else b"") + OVERLONG)
        elif message.startswith("deaf"):
            # Reads nothing more, says so, and may then begin an overlong frame.
            client.transport.pause_reading()
            await client.send("deaf")
            if message.endswith("overlong"):
                await asyncio.sleep(0.2)
                client.transport.write(OVERLONG)
        elif message == "leave":
            await client.close(1001)
        else:
            await client.send(message)


def answer_datagrams(server):
    """A stranger always answers first. The server itself answers with the request reversed, unless told to be silent."""
    stranger = socket.socket(type=socket.SOCK_DGRAM)
    stranger.bind((HOST, 0))
    while True:
        request, client = server.recvfrom(1024)
        stranger.sendto(b"forged", client)
        if request != b"silence":
            server.sendto(request[::-1], client)


def exit_with_reader():
    watch = select.poll()
    watch.register(sys.stdout, select.POLLERR)
    watch.poll()
    os._exit(0)


async def main():
    contexts = {
        "plain": None,
        "good": certificate("good", "localhost", trusted=True),
        "otherName": certificate("otherName", "other.invalid", trusted=True),
        "untrusted": certificate("untrusted", "localhost", trusted=False),
    }
    ports = {}
    for name, context in contexts.items():
        server = await websockets.serve(talk, HOST, 0, ssl=context, process_request=answer_http, ping_interval=None)
        ports[name] = server.sockets[0].getsockname()[1]

    udp = socket.socket(type=socket.SOCK_DGRAM)
    udp.bind((HOST, 0))
    ports["udp"] = udp.getsockname()[1]
    threading.Thread(target=answer_datagrams, args=[udp]).start()
    threading.Thread(target=exit_with_reader).start()
    print(json.dumps(ports), flush=True)
    await asyncio.Future()


asyncio.run(main())
