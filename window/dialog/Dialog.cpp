/*
 * Shows open and save dialogs and loads what was picked. OpenFile and SaveFile both end in Pick,
 * which turns the filters into glob patterns, checks the start folder, runs the GTK dialog and
 * returns a full path or none. The helpers for images, textures, audio and waves add a fixed
 * filter list, and the opening ones load the file or return an empty object. On their way the
 * filters pass through a spec such as "*.jpg;*.jpeg", built by MakeDialogFileTypes and split again
 * by GlobPatternsOf.
 */
#include "zlv/Dialog.hpp"
#include <sys/stat.h>
#include "platform/gtk/GtkFileDialog.hpp"
#include "window/dialog/DialogFileTypes.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		// Patterns are bare extensions such as "png"; MakeDialogFileTypes puts the "*." in front.
		DialogFilter Make(const StringView name, std::initializer_list<StringView> patterns)
		{
			DialogFilter filter{String{name}, {}};
			for (const StringView p : patterns)
			{
				filter.patterns.push_back(String{p});
			}
			return filter;
		}

		// A start folder the dialog can open in; an empty path leaves the choice to the dialog. A path that names
		// something other than a folder is refused (the dialog is then not shown at all), while a path that does not
		// exist falls back to the dialog's own folder.
		enum class FolderCheck
		{
			Use,
			Ignore,
			Refuse,
		};

		FolderCheck CheckFolder(const std::string& path)
		{
			if (path.empty())
			{
				return FolderCheck::Ignore;
			}
			struct stat info{};
			// stat follows symbolic links, so a link to a folder counts as a folder.
			if (::stat(path.c_str(), &info) != 0)
			{
				// ENOTDIR means a parent in the path is a file, as in "notes.txt/sub", so the
				// folder cannot exist either. Other errors, such as a denied search permission,
				// refuse the dialog.
				return ((errno == ENOENT) || (errno == ENOTDIR)) ? FolderCheck::Ignore : FolderCheck::Refuse;
			}
			return S_ISDIR(info.st_mode) ? FolderCheck::Use : FolderCheck::Refuse;
		}

		Optional<FilePath> Pick(const bool save, const Array<DialogFilter>& filters, const FilePathView defaultPath,
		                        const StringView title)
		{
			Platform::GTK::FileDialogRequest request;
			request.save = save;
			for (const detail::DialogFileType& type : detail::MakeDialogFileTypes(filters))
			{
				request.filters.push_back({TextCodec::ToUTF8(type.name), detail::GlobPatternsOf(type.spec)});
			}
			if (not defaultPath.empty())
			{
				// Expanded first, so the check and the dialog look at the same folder.
				request.folder = TextCodec::ToUTF8(FileSystem::FullPath(defaultPath));
				switch (CheckFolder(request.folder))
				{
					case FolderCheck::Use:
						break;
					case FolderCheck::Ignore:
						request.folder.clear();
						break;
					case FolderCheck::Refuse:
						// Leaves before the dialog runs; the caller gets the same none as after a
						// cancel.
						return none;
				}
			}
			request.title = TextCodec::ToUTF8(title);
			const std::optional<std::string> picked = Platform::GTK::RunFileDialog(request);
			// An empty answer counts as no choice, so FullPath is never asked to expand one.
			if (not picked || picked->empty())
			{
				return none;
			}
			return FileSystem::FullPath(TextCodec::FromUTF8(*picked));
		}
	}

	DialogFilter DialogFilter::AllAudioFiles()
	{
		return Make(U"All Audio Files", {U"wav", U"mp3", U"m4a", U"ogg", U"opus", U"mid", U"wma", U"flac"});
	}
	DialogFilter DialogFilter::AllImageFiles()
	{
		return Make(U"All Picture Files", {U"png", U"jpg", U"jpeg", U"bmp", U"gif", U"tga", U"svg", U"webp", U"ppm",
		                                   U"pgm", U"pbm", U"pnm"});
	}
	DialogFilter DialogFilter::AAC() { return Make(U"AAC", {U"m4a"}); }
	DialogFilter DialogFilter::BMP() { return Make(U"BMP", {U"bmp"}); }
	DialogFilter DialogFilter::FLAC() { return Make(U"FLAC", {U"flac"}); }
	DialogFilter DialogFilter::GIF() { return Make(U"GIF", {U"gif"}); }
	DialogFilter DialogFilter::JPEG() { return Make(U"JPEG", {U"jpg", U"jpeg"}); }
	DialogFilter DialogFilter::MIDI() { return Make(U"MIDI", {U"mid"}); }
	DialogFilter DialogFilter::MP3() { return Make(U"MP3", {U"mp3"}); }
	DialogFilter DialogFilter::OggVorbis() { return Make(U"Ogg Vorbis", {U"ogg"}); }
	DialogFilter DialogFilter::Opus() { return Make(U"Opus", {U"opus"}); }
	DialogFilter DialogFilter::PNG() { return Make(U"PNG", {U"png"}); }
	DialogFilter DialogFilter::PPM() { return Make(U"PPM", {U"ppm", U"pgm", U"pbm", U"pnm"}); }
	DialogFilter DialogFilter::SVG() { return Make(U"SVG", {U"svg"}); }
	DialogFilter DialogFilter::TGA() { return Make(U"TGA", {U"tga"}); }
	DialogFilter DialogFilter::WAVE() { return Make(U"WAVE", {U"wav"}); }
	DialogFilter DialogFilter::WMA() { return Make(U"WMA", {U"wma"}); }
	DialogFilter DialogFilter::WebP() { return Make(U"WebP", {U"webp"}); }

	// The combined filter stands first. An extension added to a single filter has to be added
	// there too, or the first entry will not list such files. These arrays are built during static
	// initialisation, so static initialisers in other source files must not rely on them.
	const Array<DialogFilter> AudioFilters{DialogFilter::AllAudioFiles(), DialogFilter::WAVE(), DialogFilter::MP3(),
	                                       DialogFilter::AAC(),           DialogFilter::OggVorbis(), DialogFilter::Opus(),
	                                       DialogFilter::MIDI(),          DialogFilter::WMA(),  DialogFilter::FLAC()};
	const Array<DialogFilter> ImageFilters{DialogFilter::AllImageFiles(), DialogFilter::PNG(), DialogFilter::JPEG(),
	                                       DialogFilter::BMP(),           DialogFilter::GIF(), DialogFilter::TGA(),
	                                       DialogFilter::SVG(),           DialogFilter::WebP(), DialogFilter::PPM()};
	// No combined entry here, and SVG, which ImageFilters offers for opening, is not in the list.
	const Array<DialogFilter> ImageSaveFilters{DialogFilter::PNG(), DialogFilter::JPEG(), DialogFilter::BMP(),
	                                           DialogFilter::GIF(), DialogFilter::TGA(),  DialogFilter::WebP(),
	                                           DialogFilter::PPM()};
	const Array<DialogFilter> WaveSaveFilters{DialogFilter::WAVE(), DialogFilter::OggVorbis()};

	namespace detail
	{
		// Gives one type per filter in the same order: the patterns "jpg" and "jpeg" become
		// "*.jpg;*.jpeg".
		Array<DialogFileType> MakeDialogFileTypes(const Array<DialogFilter>& filters)
		{
			Array<DialogFileType> types;
			types.reserve(filters.size());
			for (const DialogFilter& filter : filters)
			{
				String spec;
				if (filter.patterns.empty())
				{
					spec = U"*.*";
				}
				else
				{
					for (size_t i = 0; i < filter.patterns.size(); ++i)
					{
						// The separator is added even around an empty pattern: "png", "", "jpg"
						// gives "*.png;;*.jpg", and GlobPatternsOf skips the empty part.
						if (i != 0)
						{
							spec += U';';
						}
						if (not filter.patterns[i].empty())
						{
							spec += U"*." + filter.patterns[i];
						}
					}
				}
				types.push_back(DialogFileType{filter.name, spec});
			}
			return types;
		}

		// Splits at each semicolon and writes every ASCII letter as a set of both cases, so
		// "*.png" becomes "*.[pP][nN][gG]".
		std::vector<std::string> GlobPatternsOf(const StringView spec)
		{
			std::vector<std::string> globs;
			size_t begin = 0;
			// The last part has no separator after it. For "*.png" end is 5, the size, and begin
			// becomes 6, which stops the loop. An empty spec runs once with an empty part and
			// yields no globs.
			while (begin <= spec.size())
			{
				size_t end = spec.find(U';', begin);
				if (end == StringView::npos)
				{
					end = spec.size();
				}
				const StringView part = spec.substr(begin, end - begin);
				if (part == U"*.*")
				{
					globs.push_back("*");
				}
				else if (not part.empty())
				{
					std::string glob;
					for (const char32 ch : part)
					{
						if (((U'a' <= ch) && (ch <= U'z')) || ((U'A' <= ch) && (ch <= U'Z')))
						{
							// ASCII cases differ only in bit 0x20: 'P' is 0x50, setting the bit
							// gives 'p' at 0x70, and subtracting 0x20 leads back to 'P'.
							const char lower = static_cast<char>(ch | 0x20);
							glob += {'[', lower, static_cast<char>(lower - 0x20), ']'};
						}
						else if ((ch == U'[') || (ch == U']'))
						{
							// Brackets in an extension are the characters themselves, not a glob's set.
							glob += {'[', static_cast<char>(ch), ']'};
						}
						else
						{
							// The star, the dot and digits pass through unchanged. Letters outside
							// ASCII do too, so they match only in the case given.
							glob += TextCodec::ToUTF8(String(1, ch));
						}
					}
					globs.push_back(glob);
				}
				begin = end + 1;
			}
			return globs;
		}
	}

	namespace Dialog
	{
		// None stands for a cancelled dialog as well as a refused start folder.
		Optional<FilePath> OpenFile(const Array<DialogFilter>& filters, const FilePathView defaultPath,
		                            const StringView title)
		{
			return Pick(false, filters, defaultPath, title);
		}

		Optional<FilePath> SaveFile(const Array<DialogFilter>& filters, const FilePathView defaultPath,
		                            const StringView title)
		{
			return Pick(true, filters, defaultPath, title);
		}

		Image OpenImage(const FilePathView defaultPath, const StringView title)
		{
			if (const auto path = OpenFile(ImageFilters, defaultPath, title))
			{
				// The format is left unspecified here, not taken from the filter the user had
				// selected.
				return Image{*path, ImageFormat::Unspecified};
			}
			return Image{};
		}

		Texture OpenTexture(const FilePathView defaultPath, const StringView title)
		{
			return OpenTexture(TextureDesc::Unmipped, defaultPath, title);
		}

		Texture OpenTexture(const TextureDesc desc, const FilePathView defaultPath, const StringView title)
		{
			if (const auto path = OpenFile(ImageFilters, defaultPath, title))
			{
				// The view points into path, which stays alive until this block is left.
				return Texture{FilePathView{*path}, desc};
			}
			return Texture{};
		}

		Audio OpenAudio(const FilePathView defaultPath, const StringView title)
		{
			if (const auto path = OpenFile(AudioFilters, defaultPath, title))
			{
				return Audio{*path};
			}
			return Audio{};
		}

		Audio OpenAudio(AudioFileStreaming streaming, const FilePathView defaultPath, const StringView title)
		{
			if (const auto path = OpenFile(AudioFilters, defaultPath, title))
			{
				return Audio{streaming, *path};
			}
			return Audio{};
		}

		Wave OpenWave(const FilePathView defaultPath, const StringView title)
		{
			if (const auto path = OpenFile(AudioFilters, defaultPath, title))
			{
				return Wave{FilePathView{*path}, AudioFormat::Unspecified};
			}
			return Wave{};
		}

		// Only asks for the path; writing the image is up to the caller.
		Optional<FilePath> SaveImage(const FilePathView defaultPath, const StringView title)
		{
			return SaveFile(ImageSaveFilters, defaultPath, title);
		}

		Optional<FilePath> SaveWave(const FilePathView defaultPath, const StringView title)
		{
			return SaveFile(WaveSaveFilters, defaultPath, title);
		}
	}
}
