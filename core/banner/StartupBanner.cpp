/*
 * Gathers facts about the machine and writes them as log lines. StartupBannerLines() builds the
 * text from the processor record, the processor counts, the memory status, the OS name and the
 * display count, and WriteStartupBanner() logs it line by line. The processor record is read once
 * and cached, while counts and memory are queried anew on every call. Where the system gives no
 * counts, memory figures or OS name, zeros or a general name take their place.
 */
#include "core/banner/StartupBanner.hpp"
#include <cpu_features/cpuinfo_x86.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include "platform/x11/X11Monitors.hpp"
#include "zlv/Date.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Version.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] ProcessorInfo ReadProcessorInfo() noexcept
		{
			ProcessorInfo info;
			const cpu_features::X86Info x86 = cpu_features::GetX86Info();
			std::memcpy(&info.featureFlags, &x86.features, std::min(sizeof(info.featureFlags), sizeof(x86.features)));
			info.family = x86.family;
			info.model = x86.model;
			info.stepping = x86.stepping;
			// The conversions allocate and may throw, and an exception leaving this noexcept
			// function would end the process. Numbers and flags are set before, so they survive.
			try
			{
				info.vendor = TextCodec::FromSystem(x86.vendor);
				info.brand = TextCodec::FromSystem(x86.brand_string);
			}
			catch (...)
			{
				// Out of memory this early leaves the names empty; the flags are what the engine relies on.
			}
			return info;
		}

		// Filled while the process starts, before the program's code runs.
		[[maybe_unused]] const ProcessorInfo& g_processorInfoAtStart = GetProcessorInfo();

		// False when the file cannot be opened or does not begin with an integer. If it cannot be
		// opened, value keeps its old content, which is how a missing package id stays -1.
		[[nodiscard]] bool ReadInt(const std::filesystem::path& path, int32& value)
		{
			std::ifstream file{path};
			return static_cast<bool>(file >> value);
		}

		[[nodiscard]] Array<LogicalProcessorTopology> ReadTopology()
		{
			Array<LogicalProcessorTopology> topology;
			std::error_code ec;
			std::filesystem::directory_iterator it{"/sys/devices/system/cpu", ec};

			for (; (!ec) && (it != std::filesystem::directory_iterator{}); it.increment(ec))
			{
				const std::string name = it->path().filename().string();

				// Accepts cpu0 or cpu12, but not cpufreq, whose rest is not all digits, nor a bare
				// cpu, which is too short.
				if ((name.size() <= 3) || (name.compare(0, 3, "cpu") != 0) ||
				    (!std::all_of(name.begin() + 3, name.end(), [](char c) { return ((c >= '0') && (c <= '9')); })))
				{
					continue;
				}

				// Offline processors have no topology folder and are not counted, as no other query reports them.
				const std::filesystem::path folder = it->path() / "topology";
				LogicalProcessorTopology entry;
				if (!ReadInt(folder / "core_id", entry.coreId))
				{
					continue;
				}
				(void)ReadInt(folder / "physical_package_id", entry.packageId);
				topology.push_back(entry);
			}

			return topology;
		}

		// Takes the first file that yields a non-empty name; an unreadable file or one without the
		// key moves on to the next, and after both the answer is Linux.
		[[nodiscard]] String ReadOSName()
		{
			for (const char* path : {"/etc/os-release", "/usr/lib/os-release"})
			{
				std::ifstream file{path, std::ios::binary};
				if (file)
				{
					std::ostringstream text;
					text << file.rdbuf();
					String name = OSReleasePrettyName(text.str());
					if (!name.empty())
					{
						return name;
					}
				}
			}
			return String{U"Linux"};
		}

		[[nodiscard]] String KernelRelease()
		{
			struct utsname names
			{
			};
			if (::uname(&names) != 0)
			{
				return String{};
			}
			return TextCodec::FromUTF8(names.release);
		}

		[[nodiscard]] size_t DisplayCount()
		{
			// No X display (a headless run) means no monitor to report.
			return Platform::X11::EnumerateMonitors().size();
		}

		[[nodiscard]] String SizeText(const uint64 bytes)
		{
			return ByteSizeToText(static_cast<int64>(bytes));
		}
	}

	const ProcessorInfo& GetProcessorInfo() noexcept
	{
		// A function-local static is initialised once, even with several threads, and on first
		// use, so initialisers in other source files can call this too.
		static const ProcessorInfo info = ReadProcessorInfo();
		return info;
	}

	uint64 ProcessorFeatureFlags() noexcept
	{
		return GetProcessorInfo().featureFlags;
	}

	// Cores are kept as pairs because core ids can repeat across packages. Entries (0,0), (0,0),
	// (0,1), (0,1) give 1 package, 2 cores and 4 logical processors; adding (1,0) makes it 2, 3
	// and 5.
	ProcessorCounts CountProcessors(const Array<LogicalProcessorTopology>& topology)
	{
		std::set<int32> packages;
		std::set<std::pair<int32, int32>> cores;
		ProcessorCounts counts;

		for (const auto& entry : topology)
		{
			++counts.logicalProcessors;

			if (entry.packageId < 0)
			{
				continue;
			}

			packages.insert(entry.packageId);
			cores.emplace(entry.packageId, entry.coreId);
		}

		counts.packages = static_cast<uint32>(packages.size());
		counts.physicalCores = static_cast<uint32>(cores.size());
		return counts;
	}

	ProcessorCounts QueryProcessorCounts()
	{
		ProcessorCounts counts = CountProcessors(ReadTopology());

		// No usable topology entries: only the logical count can be recovered, so packages and
		// physical cores stay 0.
		if (counts.logicalProcessors == 0)
		{
			const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
			counts.logicalProcessors = (online > 0) ? static_cast<uint32>(online) : 0;
		}

		return counts;
	}

	MemoryStatus QueryMemoryStatus() noexcept
	{
		struct sysinfo info
		{
		};

		if (::sysinfo(&info) != 0)
		{
			return {};
		}

		// The sizes are counts of mem_unit bytes: 1000 units of 4096 are 4,096,000 bytes. A unit
		// of 0 is read as 1, and the casts make the sums and products 64-bit.
		const uint64 unit = (info.mem_unit != 0) ? info.mem_unit : 1;
		MemoryStatus status;
		status.availablePhysical = (static_cast<uint64>(info.freeram) + info.bufferram) * unit;
		status.totalPhysical = static_cast<uint64>(info.totalram) * unit;
		// What the system can commit: memory plus swap.
		status.availableVirtual = (static_cast<uint64>(info.freeram) + info.bufferram + info.freeswap) * unit;
		status.totalVirtual = (static_cast<uint64>(info.totalram) + info.totalswap) * unit;
		return status;
	}

	String OSReleasePrettyName(const std::string_view osRelease)
	{
		constexpr std::string_view key = "PRETTY_NAME=";
		size_t pos = 0;

		while (pos < osRelease.size())
		{
			size_t end = osRelease.find('\n', pos);
			if (end == std::string_view::npos)
			{
				end = osRelease.size();
			}

			std::string_view line = osRelease.substr(pos, (end - pos));
			// A carriage return left at the end would hide the closing quote from the check below.
			if (!line.empty() && (line.back() == '\r'))
			{
				line.remove_suffix(1);
			}

			if (line.starts_with(key))
			{
				std::string_view value = line.substr(key.size());
				// Strips one matching pair of quotes. The length check keeps a lone quote, which
				// is both first and last, from counting as a pair. A quoted value of seven
				// characters leaves the five from index 1.
				if ((value.size() >= 2) && ((value.front() == '"') || (value.front() == '\'')) &&
				    (value.back() == value.front()))
				{
					value = value.substr(1, (value.size() - 2));
				}
				return TextCodec::FromUTF8(value);
			}

			pos = (end + 1);
		}

		return String{};
	}

	Array<String> StartupBannerLines()
	{
		const ProcessorInfo& cpu = GetProcessorInfo();
		const ProcessorCounts counts = QueryProcessorCounts();
		const MemoryStatus memory = QueryMemoryStatus();

		Array<String> lines;
		lines.push_back(U"ℹ️ " + DateTime::Now().format(U"yyyy-MM-dd HH:mm:ss"));
		lines.push_back(U"ℹ️ Zelvo Engine (" + String{ZelvoVersion} + U") Linux Desktop [Release build]");
		lines.push_back(Fmt(U"ℹ️ Linux version: {} (kernel {})", ReadOSName(), KernelRelease()));
		lines.push_back(Fmt(U"ℹ️ CPU: {} {} {}.{}.{} (CPU packages: {}, Physical CPUs: {}, Logical CPUs: {})",
		                    cpu.vendor, cpu.brand, cpu.family, cpu.model, cpu.stepping, counts.packages,
		                    counts.physicalCores, counts.logicalProcessors));
		lines.push_back(Fmt(U"ℹ️ Memory: [Physical Available: {} Total: {}] [Virtual: Available: {} Total: {}]",
		                    SizeText(memory.availablePhysical), SizeText(memory.totalPhysical),
		                    SizeText(memory.availableVirtual), SizeText(memory.totalVirtual)));
		lines.push_back(Fmt(U"ℹ️ Connected displays: {}", DisplayCount()));
		lines.push_back(String{U"⌛ Preparing for setup..."});
		return lines;
	}

	void WriteStartupBanner()
	{
		for (const auto& line : StartupBannerLines())
		{
			ZLV_LOG_INFO(line);
		}
	}
}
