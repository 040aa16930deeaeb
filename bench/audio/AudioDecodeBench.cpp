// Three-minute MP3, FLAC and Ogg Vorbis files (made by ffmpeg at start-up) decoded by the engine's decoders into a
// Wave, against FFmpeg and vorbisfile called directly on the same bytes with the least work that yields the same
// stereo float frames. Each variant's frame count is checked against the engine's once before timing.
#include <benchmark/benchmark.h>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}
#include <vorbis/vorbisfile.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/codec/CAudioCodec.hpp"
#include "audio/decoder/AudioDecoders.hpp"
#include "zlv/MemoryViewReader.hpp"

using namespace zlv;

namespace
{
	// Runs a program with an argument vector and waits for it; true when it exits with 0.
	bool Run(const std::vector<std::string>& args)
	{
		// These pointers borrow from args, which outlives the call. The spawn interface takes
		// non-const char pointers and finds the end of the list by the null added last.
		std::vector<char*> argv;
		for (const auto& a : args)
		{
			argv.push_back(const_cast<char*>(a.c_str()));
		}
		argv.push_back(nullptr);
		pid_t pid;
		// Searches PATH for the program, so args needs at least its name. On failure there is no
		// child to wait for.
		if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
		{
			return false;
		}
		int status = 0;
		waitpid(pid, &status, 0);
		// A child ended by a signal has no exit code, so it counts as a failure too.
		return WIFEXITED(status) && (WEXITSTATUS(status) == 0);
	}

	std::string ReadAll(const std::filesystem::path& path)
	{
		std::ifstream in{path, std::ios::binary};
		return std::string{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
	}

	// Holds the encoded file contents, not paths, so the decoders work from memory.
	struct Files
	{
		std::string mp3, flac, ogg;
	};

	// The lambda runs once, on the first call; later calls return the same bytes.
	const Files& Fixtures()
	{
		static const Files files = []
		{
			// The process id keeps two benchmark runs at the same time from sharing a directory.
			const std::filesystem::path dir =
			    std::filesystem::temp_directory_path() / ("zelvo_audio_bench_" + std::to_string(::getpid()));
			std::filesystem::create_directories(dir);
			Files f;
			// Merges a mono sine and mono noise into two channels of 180 s at 44100 Hz, about 7.9
			// million frames. The direct decoders below assume exactly two channels.
			const auto make = [&](const char* name, std::vector<std::string> codec)
			{
				std::vector<std::string> argv{"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
				                              "sine=frequency=440:duration=180:sample_rate=44100", "-f", "lavfi", "-i",
				                              "anoisesrc=duration=180:sample_rate=44100:amplitude=0.05",
				                              "-filter_complex", "[0:a][1:a]amerge=inputs=2[a]", "-map", "[a]"};
				// ffmpeg applies options to the next file named, so the codec options must stand
				// after the inputs and before the output path.
				argv.insert(argv.end(), codec.begin(), codec.end());
				argv.push_back((dir / name).string());
				if (!Run(argv))
				{
					std::fprintf(stderr, "ffmpeg could not make %s\n", name);
					std::exit(1);
				}
				return ReadAll(dir / name);
			};
			f.mp3 = make("a.mp3", {"-c:a", "libmp3lame", "-b:a", "192k"});
			f.flac = make("a.flac", {"-c:a", "flac"});
			f.ogg = make("a.ogg", {"-c:a", "libvorbis", "-q:a", "5"});
			// The contents are in memory by now, so the decodes need no disk access.
			std::filesystem::remove_all(dir);
			return f;
		}();
		return files;
	}

	// The comma expression runs init once, as part of initialising the second static, which comes
	// after the codec is constructed.
	CAudioCodec& Codec()
	{
		static CAudioCodec codec;
		[[maybe_unused]] static const bool initialized = (codec.init(), true);
		return codec;
	}

	// Vorbis uses a decoder made for this call, the other formats the shared codec. The frame
	// count is what Verify compares.
	size_t EngineDecode(const std::string& bytes, AudioFormat format)
	{
		MemoryViewReader reader{bytes.data(), static_cast<int64>(bytes.size())};
		const Wave wave = (format == AudioFormat::OggVorbis) ? audio::OggVorbisDecoder{}.decode(reader, U"")
		                                                     : Codec().decode(reader, format);
		return wave.size();
	}

	// FFmpeg straight from memory: the same demux, decode and packed-float conversion into one growing buffer.
	struct MemoryInput
	{
		// Borrowed: the string must outlive the decode. Both the FFmpeg and the vorbisfile
		// callbacks move pos, which stays between 0 and the size.
		const std::string* bytes;
		int64_t pos = 0;
	};

	// Hands out what is left, up to size: 40000 bytes through a 32768-byte buffer come as 32768,
	// then 7232, then AVERROR_EOF, which is how FFmpeg expects the end to be reported.
	int ReadMemory(void* opaque, uint8_t* buf, int size)
	{
		auto& in = *static_cast<MemoryInput*>(opaque);
		const int64_t left = static_cast<int64_t>(in.bytes->size()) - in.pos;
		const int n = static_cast<int>(std::min<int64_t>(left, size));
		if (n <= 0)
		{
			return AVERROR_EOF;
		}
		std::memcpy(buf, in.bytes->data() + in.pos, static_cast<size_t>(n));
		in.pos += n;
		return n;
	}

	int64_t SeekMemory(void* opaque, int64_t offset, int whence)
	{
		auto& in = *static_cast<MemoryInput*>(opaque);
		const int64_t size = static_cast<int64_t>(in.bytes->size());
		// FFmpeg asks for the total size through the seek callback; the position must not move.
		if (whence == AVSEEK_SIZE)
		{
			return size;
		}
		// Whatever is neither SEEK_SET nor SEEK_CUR counts from the end. The clamp below keeps the
		// read callbacks inside the string.
		int64_t target = (whence == SEEK_SET) ? offset : (whence == SEEK_CUR) ? in.pos + offset : size + offset;
		in.pos = std::clamp<int64_t>(target, 0, size);
		return in.pos;
	}

	size_t FfmpegDecode(const std::string& bytes)
	{
		MemoryInput input{&bytes};
		// Must come from av_malloc, because the I/O context may free or replace this buffer
		// itself.
		auto* buffer = static_cast<unsigned char*>(av_malloc(32768));
		AVIOContext* io = avio_alloc_context(buffer, 32768, 0, &input, ReadMemory, nullptr, SeekMemory);
		AVFormatContext* fmt = avformat_alloc_context();
		// Set before opening, so that FFmpeg reads through the callbacks; this is why no file name
		// is given.
		fmt->pb = io;
		avformat_open_input(&fmt, nullptr, nullptr, nullptr);
		avformat_find_stream_info(fmt, nullptr);
		const int si = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
		const AVCodec* dec = avcodec_find_decoder(fmt->streams[si]->codecpar->codec_id);
		AVCodecContext* ctx = avcodec_alloc_context3(dec);
		avcodec_parameters_to_context(ctx, fmt->streams[si]->codecpar);
		avcodec_open2(ctx, dec, nullptr);
		SwrContext* swr = nullptr;
		// Layout and rate are the same on both sides; just the sample format changes, to
		// interleaved float. Output and input frame counts therefore match, and nb_samples serves
		// for both in the conversion.
		swr_alloc_set_opts2(&swr, &ctx->ch_layout, AV_SAMPLE_FMT_FLT, ctx->sample_rate, &ctx->ch_layout,
		                    ctx->sample_fmt, ctx->sample_rate, 0, nullptr);
		swr_init(swr);
		std::vector<float> out;
		AVPacket* pkt = av_packet_alloc();
		AVFrame* frame = av_frame_alloc();
		// One packet can yield several frames or none, so this receives until the decoder wants
		// more input or has ended.
		const auto drain = [&]
		{
			while (avcodec_receive_frame(ctx, frame) == 0)
			{
				const size_t used = out.size();
				out.resize(used + static_cast<size_t>(frame->nb_samples) * 2);
				// Packed output has a single plane, so one pointer is enough. It is taken after
				// the resize, which may move the buffer.
				uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(out.data() + used)};
				swr_convert(swr, dst, frame->nb_samples, const_cast<const uint8_t**>(frame->extended_data),
				            frame->nb_samples);
				av_frame_unref(frame);
			}
		};
		while (av_read_frame(fmt, pkt) >= 0)
		{
			if (pkt->stream_index == si)
			{
				avcodec_send_packet(ctx, pkt);
				drain();
			}
			av_packet_unref(pkt);
		}
		// A null packet tells the decoder that input has ended; frames it still holds come out in
		// the last drain and would otherwise be missing from the count.
		avcodec_send_packet(ctx, nullptr);
		drain();
		const size_t frames = out.size() / 2;
		av_frame_free(&frame);
		av_packet_free(&pkt);
		swr_free(&swr);
		avcodec_free_context(&ctx);
		avformat_close_input(&fmt);
		// Closing the input leaves a caller-supplied I/O context alone, so it is freed here, after
		// its last user. The buffer is reached through io because FFmpeg may have replaced the one
		// allocated above.
		av_freep(&io->buffer);
		avio_context_free(&io);
		return frames;
	}

	size_t VorbisFileDecode(const std::string& bytes)
	{
		MemoryInput input{&bytes};
		// Zeroed, so the close callback stays null and ov_clear does not try to close the input,
		// which lives on the stack.
		ov_callbacks callbacks{};
		callbacks.read_func = [](void* dst, size_t size, size_t count, void* src) -> size_t
		{
			auto& in = *static_cast<MemoryInput*>(src);
			// At the end of the data this is 0, which vorbisfile takes as end of file.
			const size_t n = std::min(size * count, in.bytes->size() - static_cast<size_t>(in.pos));
			std::memcpy(dst, in.bytes->data() + in.pos, n);
			in.pos += static_cast<int64_t>(n);
			return n;
		};
		// vorbisfile expects fseek's 0 or -1, while SeekMemory returns the new position.
		callbacks.seek_func = [](void* src, ogg_int64_t offset, int whence) -> int
		{
			return (SeekMemory(src, offset, whence) >= 0) ? 0 : -1;
		};
		callbacks.tell_func = [](void* src) -> long { return static_cast<long>(static_cast<MemoryInput*>(src)->pos); };
		OggVorbis_File file;
		ov_open_callbacks(&input, &file, nullptr, 0, callbacks);
		// Link -1 asks for the frame total of the whole stream, so the buffer is sized once, at
		// two floats per frame.
		std::vector<float> out(static_cast<size_t>(ov_pcm_total(&file, -1)) * 2);
		size_t frames = 0;
		for (;;)
		{
			float** pcm;
			int section;
			const long n = ov_read_float(&file, &pcm, 4096, &section);
			// 0 is the end of the stream and a negative value an error; both stop the loop, and an
			// early stop shows up as a lower count in Verify.
			if (n <= 0)
			{
				break;
			}
			// vorbisfile returns separate channel arrays, so frame k is interleaved into slots 2k
			// and 2k + 1. The second condition keeps the writes inside the buffer.
			for (long i = 0; i < n && frames < out.size() / 2; ++i, ++frames)
			{
				out[2 * frames] = pcm[0][i];
				out[2 * frames + 1] = pcm[1][i];
			}
		}
		ov_clear(&file);
		return frames;
	}

	// After SkipWithError the timing loop does not run, so a decoder with a different frame count
	// reports an error instead of a time.
	void Verify(benchmark::State& state, size_t got, size_t expected)
	{
		if (got != expected)
		{
			state.SkipWithError(("frame count " + std::to_string(got) + " != " + std::to_string(expected)).c_str());
		}
	}

	void BM_Engine_MP3(benchmark::State& state)
	{
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(EngineDecode(Fixtures().mp3, AudioFormat::MP3));
		}
	}
	void BM_FFmpeg_MP3(benchmark::State& state)
	{
		// Both decodes run before the loop and so stay outside the measured time.
		Verify(state, FfmpegDecode(Fixtures().mp3), EngineDecode(Fixtures().mp3, AudioFormat::MP3));
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(FfmpegDecode(Fixtures().mp3));
		}
	}
	void BM_Engine_FLAC(benchmark::State& state)
	{
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(EngineDecode(Fixtures().flac, AudioFormat::FLAC));
		}
	}
	void BM_FFmpeg_FLAC(benchmark::State& state)
	{
		Verify(state, FfmpegDecode(Fixtures().flac), EngineDecode(Fixtures().flac, AudioFormat::FLAC));
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(FfmpegDecode(Fixtures().flac));
		}
	}
	void BM_Engine_OggVorbis(benchmark::State& state)
	{
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(EngineDecode(Fixtures().ogg, AudioFormat::OggVorbis));
		}
	}
	void BM_VorbisFile_OggVorbis(benchmark::State& state)
	{
		Verify(state, VorbisFileDecode(Fixtures().ogg), EngineDecode(Fixtures().ogg, AudioFormat::OggVorbis));
		for (auto _ : state)
		{
			benchmark::DoNotOptimize(VorbisFileDecode(Fixtures().ogg));
		}
	}
}

// Cases run in the order registered, which puts each library's result right after the engine's for
// the same format.
BENCHMARK(BM_Engine_MP3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FFmpeg_MP3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_FLAC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FFmpeg_FLAC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_OggVorbis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VorbisFile_OggVorbis)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
