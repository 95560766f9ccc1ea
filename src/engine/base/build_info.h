#pragma once

/// Facts that were fixed when the build was configured.
namespace qs::build {

extern const char* const Version;
extern const char* const SourceAssets;  ///< The assets folder of the checkout.
extern const char* const AssetFiles;    ///< Their paths in that folder, with semicolons between.
extern const char* const TextFont;
extern const char* const EmojiFont;

}  // namespace qs::build
