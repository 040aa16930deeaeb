/*
 * Generates the sample videos with ffmpeg, derives damaged and unreadable variants from them, and
 * hands out their paths. The first call to Videos() does all the work through MakeAll, and later
 * calls return the same object. A failed ffmpeg run does not stop the others but adds its message
 * to the error field, so tests check that field before using the files.
 */
#include "VideoFixtures.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>
#include "TestSupport.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test
{
	namespace
	{
		// Flat colour per frame from the frame number.
		const std::string Source = "nullsrc=s=64x48:r=25:d=0.4,format=rgb24,geq=r='N*20':g='255-N*20':b='128'";
		// Every pixel its own colour from x, y and the frame number (see PatternColor).
		const std::string PatternSource = "nullsrc=s=" + std::to_string(PatternWidth) + "x" +
		                                  std::to_string(PatternHeight) + ":r=25:d=0.12,format=rgb24,"
		                                  "geq=r='mod(X*5+N*3,256)':g='mod(Y*37+N*11,256)':b='mod(X*Y+N*50,256)'";

		bool Make(const std::string& path, std::vector<std::string> codec, std::string& error,
		          const std::string& source = Source)
		{
			// -nostdin keeps ffmpeg away from the test runner's terminal, and -y overwrites
			// without asking.
			std::vector<std::string> argv{"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
			                              "-f", "lavfi", "-i", source};
			// ffmpeg applies options to the next file named, so the codec options must stand
			// between the input and the output path.
			argv.insert(argv.end(), codec.begin(), codec.end());
			argv.push_back(path);
			const ProcessResult result = RunProcess(argv, {}, 60);
			if (result.exitCode != 0)
			{
				error += "ffmpeg " + path + ": exit " + std::to_string(result.exitCode) + " " + result.err + "\n";
				return false;
			}
			return true;
		}

		String FromUTF8(const std::string& s)
		{
			return TextCodec::FromUTF8(s);
		}

		// Needs static storage because atexit takes a plain function, which cannot capture the
		// folder.
		std::unique_ptr<TempDir> g_dir;

		VideoFiles MakeAll()
		{
			g_dir = std::make_unique<TempDir>();
			std::atexit([] { g_dir.reset(); });
			const TempDir& dir = *g_dir;
			VideoFiles v;
			const std::string raw = dir.file("frames.avi");
			const std::string mpeg4 = dir.file("frames.mp4");
			const std::string unicode = dir.file("動画 🎞 frames.avi");
			const std::string mov = dir.file("frames.mov");
			const std::string truncated = dir.file("cut.mov");
			Make(raw, {"-c:v", "rawvideo", "-pix_fmt", "bgr24"}, v.error);
			const std::string pattern = dir.file("pattern.avi");
			Make(pattern, {"-c:v", "rawvideo", "-pix_fmt", "bgr24"}, v.error, PatternSource);
			// With key frames at most four apart, reaching a frame such as 3 means decoding
			// forward from an earlier one.
			Make(mpeg4, {"-c:v", "mpeg4", "-q:v", "2", "-g", "4", "-pix_fmt", "yuv420p"}, v.error);
			std::error_code ignored;
			std::filesystem::copy_file(raw, unicode, ignored);
			// faststart moves the index ahead of the frame data, so cutting the tail loses frames
			// but not the announced count.
			Make(mov, {"-c:v", "rawvideo", "-pix_fmt", "bgr24", "-movflags", "+faststart"}, v.error);

			// Six and a half frames of 64 x 48 x 3 bytes off the end of the sample data.
			const std::string movBytes = ReadFileBytes(mov);
			constexpr size_t FrameBytes = 64 * 48 * 3;
			// The size check also keeps the subtraction below from wrapping around when ffmpeg
			// produced no file.
			if (movBytes.size() > FrameBytes * 7)
			{
				// A frame is 9216 bytes, so 55296 + 4608 = 59904 bytes go. Of ten frames three and
				// a half remain, which matches truncatedFrames = 3.
				WriteFileBytes(truncated, movBytes.substr(0, movBytes.size() - FrameBytes * 6 - FrameBytes / 2));
			}
			const std::string mp4Bytes = ReadFileBytes(mpeg4);
			// Without faststart the index is written last, so the first third of the file lacks
			// it.
			WriteFileBytes(dir.file("prefix.mp4"), mp4Bytes.substr(0, mp4Bytes.size() / 3));
			std::string noise(4096, '\0');
			for (size_t i = 0; i < noise.size(); ++i)
			{
				// Multiplying and shifting scatters the bits yet gives the same bytes on every
				// run; i = 1 yields 324027, whose low byte is 187.
				noise[i] = static_cast<char>((i * 2654435761u) >> 13);
			}
			WriteFileBytes(dir.file("noise.avi"), noise);
			WriteFileBytes(dir.file("empty.mp4"), "");
			std::filesystem::create_directory(dir.file("folder.avi"), ignored);

			v.raw = FromUTF8(raw);
			v.pattern = FromUTF8(pattern);
			v.mpeg4 = FromUTF8(mpeg4);
			v.unicode = FromUTF8(unicode);
			v.truncated = FromUTF8(truncated);
			v.prefix = FromUTF8(dir.file("prefix.mp4"));
			v.noise = FromUTF8(dir.file("noise.avi"));
			v.empty = FromUTF8(dir.file("empty.mp4"));
			v.folder = FromUTF8(dir.file("folder.avi"));
			v.missing = FromUTF8(dir.file("missing.mp4"));
			return v;
		}
	}

	const VideoFiles& Videos()
	{
		// Initialisation of a local static is thread-safe and happens once, so concurrent first
		// callers wait for the same set.
		static const VideoFiles files = MakeAll();
		return files;
	}

	bool NearColor(const Color a, const Color b, const int tolerance)
	{
		// The tolerance is inclusive and applies to each colour channel separately, while alpha
		// must match exactly.
		return (std::abs(a.r - b.r) <= tolerance) && (std::abs(a.g - b.g) <= tolerance) &&
		       (std::abs(a.b - b.b) <= tolerance) && (a.a == b.a);
	}
}
