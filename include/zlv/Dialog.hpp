#pragma once
// Native file dialogs: pick a file to open or a path to save, with the engine's file-type filters.
#include "Array.hpp"
#include "Audio.hpp"
#include "Common.hpp"
#include "FilePath.hpp"
#include "Image.hpp"
#include "String.hpp"
#include "Texture.hpp"
#include "TextureDesc.hpp"
#include "Wave.hpp"

namespace zlv
{
	// One entry of a dialog's file-type list: the text shown and the extensions (without "*.") it selects.
	struct DialogFilter
	{
		String name;
		Array<String> patterns;

		[[nodiscard]] static DialogFilter AllAudioFiles();
		[[nodiscard]] static DialogFilter AllImageFiles();
		[[nodiscard]] static DialogFilter AAC();
		[[nodiscard]] static DialogFilter BMP();
		[[nodiscard]] static DialogFilter FLAC();
		[[nodiscard]] static DialogFilter GIF();
		[[nodiscard]] static DialogFilter JPEG();
		[[nodiscard]] static DialogFilter MIDI();
		[[nodiscard]] static DialogFilter MP3();
		[[nodiscard]] static DialogFilter OggVorbis();
		[[nodiscard]] static DialogFilter Opus();
		[[nodiscard]] static DialogFilter PNG();
		[[nodiscard]] static DialogFilter PPM();
		[[nodiscard]] static DialogFilter SVG();
		[[nodiscard]] static DialogFilter TGA();
		[[nodiscard]] static DialogFilter WAVE();
		[[nodiscard]] static DialogFilter WMA();
		[[nodiscard]] static DialogFilter WebP();
	};

	// The preset lists, built before Main and kept for the process's life.
	extern const Array<DialogFilter> AudioFilters;
	extern const Array<DialogFilter> ImageFilters;
	extern const Array<DialogFilter> ImageSaveFilters;
	extern const Array<DialogFilter> WaveSaveFilters;

	namespace Dialog
	{
		// Each call blocks until the dialog closes; cancelling, or a desktop without dialogs, gives no result.
		[[nodiscard]] Optional<FilePath> OpenFile(const Array<DialogFilter>& filters = {}, FilePathView defaultPath = U"",
		                                          StringView title = U"");
		[[nodiscard]] Optional<FilePath> SaveFile(const Array<DialogFilter>& filters = {}, FilePathView defaultPath = U"",
		                                          StringView title = U"");

		[[nodiscard]] Image OpenImage(FilePathView defaultPath = U"", StringView title = U"");
		[[nodiscard]] Texture OpenTexture(FilePathView defaultPath = U"", StringView title = U"");
		[[nodiscard]] Texture OpenTexture(TextureDesc desc, FilePathView defaultPath = U"", StringView title = U"");
		[[nodiscard]] Audio OpenAudio(FilePathView defaultPath = U"", StringView title = U"");
		[[nodiscard]] Audio OpenAudio(AudioFileStreaming, FilePathView defaultPath = U"", StringView title = U"");
		[[nodiscard]] Wave OpenWave(FilePathView defaultPath = U"", StringView title = U"");
		[[nodiscard]] Optional<FilePath> SaveImage(FilePathView defaultPath = U"", StringView title = U"");
		[[nodiscard]] Optional<FilePath> SaveWave(FilePathView defaultPath = U"", StringView title = U"");
	}
}
