#pragma once
// Per-user cache folders and the zstd-compressed engine resources unpacked into them.
#include "FilePath.hpp"

namespace zlv
{
	// The XDG cache folder followed by "Zelvo/<version>/"; not created here.
	[[nodiscard]] FilePath EngineCacheFolder();

	// The XDG cache folder followed by "ZelvoApps/", the application's folder name and "/".
	// Characters that cannot stand in a folder name are removed; a name left empty is replaced by
	// the 16 upper-case hexadecimal digits of its hash.
	[[nodiscard]] FilePath AppCacheFolder(StringView name);

	// Decompresses the zstd stream of source (a file or a resource path) into the file target,
	// replacing it. False, with an empty target, for data that is not a complete zstd stream.
	bool DecompressFile(FilePathView source, FilePathView target);
}
