// A program on the engine whose Main plays one services scenario, named by its first argument; the process tests
// start it and read its standard output and standard error.
#include <memory>
#include <string>
#include "core/addon/IZelvoAddon.hpp"
#include "core/asset/AssetTable.hpp"
#include "core/effect/IZelvoEffect.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineProcess.hpp"
#include "zlv/Console.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Format.hpp"
#include "zlv/LicenseManager.hpp"
#include "zlv/Profiler.hpp"
#include "zlv/System.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Time.hpp"

namespace
{
	using namespace zlv;

	// Runs during static initialisation, so the renderer is chosen before Main() starts. The comma
	// expression turns the call into a value that can initialise the variable.
	[[maybe_unused]] const bool g_headless = (SetEngineOption(EngineOption::Renderer::Headless), true);

	std::string Scenario()
	{
		const auto& args = detail::GetCommandLineArgs();
		// Argument 0 is the program itself. Without a scenario the result is empty, no branch of
		// Main() matches and the program ends without a report.
		return (args.size() > 1) ? args[1].toUTF8() : std::string{};
	}

	void Report(const std::string& text)
	{
		// Goes out at App level, whose lines have no tag; the process tests tell reports from
		// other log lines by that.
		WriteEngineLog(EngineLogLevel::App, TextCodec::FromUTF8(text));
	}

	// What a handle made inside the frame loop does: one creation, and one release once it goes.
	void CreateAndReleaseAnAsset()
	{
		// The effect is released again below within the same frame, so none pile up however long
		// the loop runs.
		const uint64 id = ZELVO_ENGINE(Effect)->createEffect(1.0);
		detail::ReportAssetCreated();
		ZELVO_ENGINE(Effect)->release(id);
	}

	void RunFrames(int maxFrames, bool churn)
	{
		int frames = 0;
		while (frames < maxFrames)
		{
			if (churn)
			{
				CreateAndReleaseAnAsset();
			}
			// Counted before System::Update(), so the frame in which the loop ends is part of the
			// number reported.
			++frames;
			if (!System::Update())
			{
				break;
			}
		}
		Report("frames " + std::to_string(frames));
	}

	class NamedAddon final : public IAddonObject
	{
	public:
		NamedAddon(std::string name, int stopInFrame) : m_name{std::move(name)}, m_stopInFrame{stopInFrame} {}

		bool update() override
		{
			++m_frame;
			Report("update " + m_name);
			// The count has already gone up, so the first call compares 1. With stopInFrame 2 the
			// second call returns false; with the default 0 there is no match and the add-on
			// doesn't end the loop.
			return (m_frame != m_stopInFrame);
		}

		void draw() const override { Report("draw " + m_name); }

	private:
		std::string m_name;
		int m_stopInFrame;
		int m_frame = 0;
	};

	void AddAddon(const std::string& name, int32 priority, int stopInFrame = 0)
	{
		std::unique_ptr<IAddonObject> addon = std::make_unique<NamedAddon>(name, stopInFrame);
		(void)ZELVO_ENGINE(Addon)->add(TextCodec::FromUTF8(name), addon, priority);
	}
}

void Main()
{
	const std::string scenario = Scenario();

	if (scenario == "asset-churn")
	{
		// The limit only keeps the program from running on if the monitor stays quiet; it is
		// expected to end the loop sooner.
		RunFrames(100, true);
	}
	else if (scenario == "asset-churn-warning-off")
	{
		// Must come before the frames, since the monitor acts during System::Update().
		Profiler::EnableAssetCreationWarning(false);
		RunFrames(40, true);
	}
	else if (scenario == "addons")
	{
		// Registered as 0, 10, 0; the first 0 ends the loop in the second frame.
		AddAddon("zeroA", 0, 2);
		// Registered between the two others so that its place in the output can come only from its
		// priority.
		AddAddon("ten", 10);
		AddAddon("zeroB", 0);
		RunFrames(10, false);
	}
	else if (scenario == "fps")
	{
		Report("fps at start " + std::to_string(Profiler::FPS()));
		const uint64 start = Time::GetMillisec();
		// Half a second more than the first full second, after which the frame rate is no longer
		// its starting value of 1.
		while ((Time::GetMillisec() - start) < 1500)
		{
			if (!System::Update())
			{
				break;
			}
		}
		Report("fps after a second " + std::to_string(Profiler::FPS()));
	}
	else if (scenario == "licenses")
	{
		// The last text contains markup on purpose, to show that the page escapes it.
		LicenseManager::SetApplicationLicense(String{U"Quiz Game"},
		                                      {String{U"Quiz"}, String{U"(c) Us"}, String{U"<i>ours</i>"}});
		LicenseManager::ShowInBrowser();
	}
	else if (scenario == "every-level")
	{
		// Writes all levels whatever the setting; the log alone decides which of them reach
		// standard error.
		for (const uint8 level : {0, 1, 2, 3, 4, 5, 6})
		{
			WriteEngineLog(static_cast<EngineLogLevel>(level), U"level " + Format(level));
		}
	}
	else if (scenario == "console")
	{
		// Ends without a line break, so the next text continues on the same line.
		Console::Write(String{U"first "});
		Console::WriteLine(String{U"second ✅"});
	}
}
