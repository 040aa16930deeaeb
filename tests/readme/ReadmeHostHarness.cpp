// Linked beside the README's script host, which stays as the README writes it: runs it headless, logs what the
// script wrote to the Print overlay before its first frame, and ends the frame loop a few frames in.
#include <memory>
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineHooks.hpp"
#include "font/print/CPrint.hpp"
#include "zlv/Addon.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/EngineOptions.hpp"

namespace
{
	using namespace zlv;

	constexpr int FramesToRun = 5;

	class EndAfterAFewFrames final : public IAddonObject
	{
	public:
		bool update() override { return (++m_frames < FramesToRun); }

		// Add-ons draw before the overlay, whose layout may drop lines that a small headless scene cannot hold:
		// the first frame's lines are the ones the script wrote before its loop.
		void draw() const override
		{
			if (m_logged)
			{
				return;
			}
			m_logged = true;
			for (const String& line : static_cast<const CPrint*>(ZELVO_ENGINE(Print))->getLines())
			{
				if (!line.empty())
				{
					WriteEngineLog(EngineLogLevel::App, U"overlay: " + line);
				}
			}
		}

	private:
		int m_frames = 0;
		mutable bool m_logged = false;
	};

	[[maybe_unused]] const bool g_harness = []
	{
		SetEngineOption(EngineOption::Renderer::Headless);
		// The add-on component exists from the start of the second stage on, before Main.
		EngineHooks::SetStartupStageHook(
		    [](StringView stage)
		    {
			    if (stage == U"CSystem::init2")
			    {
				    Addon::Register(U"readme-end-after-a-few-frames", std::make_unique<EndAfterAFewFrames>());
			    }
		    });
		return true;
	}();
}
