/*
 * Resolves typefaces to font files and unpacks the compressed engine fonts into the cache folder.
 * Extraction comes first at start-up: only then can GetTypefaceFile() find cached candidates by
 * testing whether they exist. The file system is the only state shared between the two, so a font
 * unpacked by an earlier run is found again and not unpacked twice.
 */
#include "font/font/EngineFonts.hpp"

#include <chrono>
#include <cstdio>
#include "core/tables/StaticTables.hpp"
#include "zlv/CacheFolder.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Format.hpp"
#include "zlv/Resource.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		// The fields are name, required, compressed. Each name serves twice, below the cache
		// folder and below the resource folder "engine/font/". The one required font is not
		// compressed, so it is used from the resources and not copied to the cache.
		constexpr EngineFontFile EngineFontFiles[] = {
		    {U"min/zelvo-min.woff", true, false},
		    {U"noto-cjk/NotoSansCJK-Regular.ttc", false, true},
		    {U"noto-cjk/NotoSansJP-Regular.otf", false, true},
		    {U"noto-emoji/NotoEmoji-Regular.ttf", false, true},
		    {U"noto-emoji/NotoColorEmoji.ttf", false, true},
		    {U"mplus/mplus-1p-thin.ttf", false, true},
		    {U"mplus/mplus-1p-light.ttf", false, true},
		    {U"mplus/mplus-1p-regular.ttf", false, true},
		    {U"mplus/mplus-1p-medium.ttf", false, true},
		    {U"mplus/mplus-1p-bold.ttf", false, true},
		    {U"mplus/mplus-1p-heavy.ttf", false, true},
		    {U"mplus/mplus-1p-black.ttf", false, true},
		    {U"fontawesome/fontawesome-solid.otf", false, true},
		    {U"fontawesome/fontawesome-brands.otf", false, true},
		    {U"materialdesignicons/materialdesignicons-webfont.ttf", false, true},
		};

		// Decompresses into a name of its own first and renames only a complete file: a file cut short by a crash
		// or a full disk is never mistaken for a cached font by a later start.
		[[nodiscard]] bool DecompressInto(const FilePathView resource, const FilePath& target)
		{
			// The partial file sits beside the target, so the rename stays within one folder; the
			// clock count keeps names from different runs apart.
			const FilePath partial =
			    target + Fmt(U".partial-{}", std::chrono::steady_clock::now().time_since_epoch().count());
			FileSystem::CreateParentDirectories(target);
			if (!DecompressFile(resource, partial))
			{
				FileSystem::Remove(partial, false);
				return false;
			}
			if (std::rename(TextCodec::ToSystem(partial).c_str(), TextCodec::ToSystem(target).c_str()) != 0)
			{
				FileSystem::Remove(partial, false);
				// Another process may have finished the same font first.
				return FileSystem::Exists(target);
			}
			return true;
		}
	}

	FilePath EngineFontCacheFolder()
	{
		// The trailing slash is needed because callers append relative names directly.
		return EngineCacheFolder() + U"font/";
	}

	TypefaceFile GetTypefaceFile(const Typeface typeface)
	{
		const FilePath folder = EngineFontCacheFolder();
		TypefaceFile result;
		// The result is overwritten on each round, so when no candidate exists it still describes
		// the last one, and a later load error can name a path.
		for (const detail::TypefaceCandidate& candidate : detail::TypefaceCandidates(static_cast<size_t>(typeface)))
		{
			result.faceIndex = static_cast<size_t>(candidate.faceIndex);
			result.isResource = candidate.isResource;
			result.path = candidate.isResource ? Resource(candidate.path) : (folder + candidate.path);
			if (FileSystem::Exists(result.path))
			{
				break;
			}
		}
		return result;
	}

	bool TypefaceFileExists(const Typeface typeface)
	{
		const TypefaceFile file = GetTypefaceFile(typeface);
		// The second existence test is needed because GetTypefaceFile() also returns a path when
		// nothing was found.
		return !file.path.empty() && FileSystem::Exists(file.path);
	}

	bool ExtractEngineFonts()
	{
		const FilePath folder = EngineFontCacheFolder();
		ZLV_LOG_INFO(U"fontCacheDirectory: " + folder);

		for (const EngineFontFile& file : EngineFontFiles)
		{
			const FilePath cached = folder + file.name;
			// Existence is enough as a test, since DecompressInto() gives a file this name only
			// once it is complete.
			if (FileSystem::Exists(cached))
			{
				ZLV_LOG_INFO(Fmt(U"ℹ️ Engine font `{0}` found in the user cache directory", file.name));
				continue;
			}

			FilePath resource = Resource(String{U"engine/font/"} + file.name);
			if (file.compressed)
			{
				// For example "mplus/mplus-1p-bold.ttf" is read from
				// "engine/font/mplus/mplus-1p-bold.ttf.zstdcmp" and written under its plain name.
				resource += U".zstdcmp";
			}

			if (!FileSystem::Exists(resource))
			{
				if (file.required)
				{
					ZLV_LOG_ERROR(Fmt(U"✖ Engine font `{0}` not found", file.name));
					return false;
				}
				// An optional font may be absent from the resources, and start-up goes on without
				// it.
				continue;
			}

			// Unlike a missing optional font, one that is present but fails to unpack ends the
			// extraction with false.
			if (file.compressed && !DecompressInto(resource, cached))
			{
				ZLV_LOG_ERROR(Fmt(U"✖ Engine font `{0}` decompression failed", file.name));
				FileSystem::Remove(cached, false);
				return false;
			}
		}
		return true;
	}
}
