// Runs inside a headless engine (zelvo_add_engine_gtest).
#include <gtest/gtest.h>
#include <vector>
#include "EngineTest.hpp"
#include "core/asset/AssetTable.hpp"
#include "core/assetmonitor/IZelvoAssetMonitor.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/profiler/IZelvoProfiler.hpp"
#include "zlv/AssetHandle.hpp"
#include "zlv/Profiler.hpp"

namespace zlv
{
	// Declared ahead of its definition because AssetTraits<Probe> must be specialised before
	// AssetHandle<Probe>, the base class of Probe, is instantiated.
	class Probe;

	// A handle kind of the tests' own: its "component" is a list of the ids given back.
	template <>
	struct AssetTraits<Probe>
	{
		static constexpr StringView Name = U"Probe";
		// Static, so it outlives every handle and is shared by all tests that use Probe; the order
		// of entries is the order in which ids came back.
		static inline std::vector<uint64> released;
		static void ReleaseID(AssetID<AssetHandle<Probe>> id) noexcept { released.push_back(id.value()); }
	};

	class Probe : public AssetHandle<Probe>
	{
	public:
		Probe() = default;
		explicit Probe(uint64 id) : AssetHandle{IDType{id}} {}
	};
}

namespace
{
	using namespace zlv;

	using Released = AssetTraits<Probe>;

	struct ProbeFixture : ::testing::Test
	{
		// Without this reset, ids given back in an earlier test would still be in the static list
		// and break the exact comparisons below.
		ProbeFixture() { Released::released.clear(); }
	};

	TEST_F(ProbeFixture, LastCopyGivesTheIdBackOnce)
	{
		{
			const Probe first{7};
			{
				const Probe copy = first;
				EXPECT_EQ(copy, first);
				EXPECT_EQ(copy.id().value(), 7u);
			}
			// The inner copy is gone by now, but first still holds id 7, so nothing may have been
			// given back yet.
			EXPECT_TRUE(Released::released.empty());
		}
		EXPECT_EQ(Released::released, std::vector<uint64>{7});
	}

	TEST_F(ProbeFixture, ReleaseOfASharedHandleLeavesTheOtherCopies)
	{
		Probe a{9};
		const Probe b = a;
		// Drops only a's share of id 9. Since b still holds the id, the list must stay empty
		// afterwards.
		a.release();
		EXPECT_TRUE(a.isEmpty());
		EXPECT_FALSE(static_cast<bool>(a));
		EXPECT_EQ(b.id().value(), 9u);
		EXPECT_TRUE(Released::released.empty());
	}

	TEST_F(ProbeFixture, NullHandlesAndSwap)
	{
		{
			Probe empty;
			Probe full{3};
			EXPECT_TRUE(empty.isEmpty());
			// Exchanges the ids without giving either back: the variable named empty now holds 3
			// and full holds the null id.
			empty.swap(full);
			EXPECT_EQ(empty.id().value(), 3u);
			EXPECT_TRUE(full.isEmpty());
		}
		// The null id goes back too (components ignore it); locals go in reverse order.
		EXPECT_EQ(Released::released, (std::vector<uint64>{0, 3}));
	}

	struct Payload
	{
		// Keeps a reference to the test's counter, so the counter must outlive the payload. The
		// tests declare it before the table for that reason.
		explicit Payload(int& destroyed) : m_destroyed{destroyed} {}
		~Payload() { ++m_destroyed; }
		int& m_destroyed;
	};

	TEST(AssetTable, IdsIncreaseAndAreNotReused)
	{
		int destroyed = 0;
		AssetTable<Payload> table{U"Probe"};
		table.setNullData(std::make_unique<Payload>(destroyed));
		// The null data counts as an entry, so a table without any added asset has size 1.
		EXPECT_EQ(table.size(), 1u);

		EXPECT_EQ(table.add(std::make_unique<Payload>(destroyed)), 1u);
		EXPECT_EQ(table.add(std::make_unique<Payload>(destroyed)), 2u);
		table.erase(1);
		EXPECT_EQ(destroyed, 1);
		// Id 1 is free again at this point, yet the table continues with 3, so an old handle value
		// can't come to mean a new asset here.
		EXPECT_EQ(table.add(std::make_unique<Payload>(destroyed)), 3u);

		// Erasing the null id or an unknown id changes nothing; looking an id up never adds it.
		table.erase(0);
		table.erase(99);
		EXPECT_EQ(table[99], nullptr);
		EXPECT_EQ(table[1], nullptr);
		EXPECT_NE(table[0], nullptr);
		// The null data and the assets 2 and 3 remain; the failed lookups of 99 and 1 added no
		// entries.
		EXPECT_EQ(table.size(), 3u);
		EXPECT_EQ(destroyed, 1);

		table.destroy();
		// One payload went with erase(1); destroy() takes the remaining three, the null data
		// included, which makes 4.
		EXPECT_EQ(destroyed, 4);
		EXPECT_EQ(table.size(), 0u);
	}

	TEST(AssetTable, AfterTheLastIdTheSearchStartsAgainFromOne)
	{
		int destroyed = 0;
		AssetTable<Payload> table{U"Probe"};
		table.setNullData(std::make_unique<Payload>(destroyed));
		ASSERT_EQ(table.add(std::make_unique<Payload>(destroyed)), 1u);
		ASSERT_EQ(table.add(std::make_unique<Payload>(destroyed)), 2u);

		table.erase(1);
		// Puts the counter just below the largest uint64. The next add doesn't hand out that
		// largest value but searches from 1, which was erased above, while 2 is still in use.
		table.setLastIssuedID(~uint64{0} - 1);
		EXPECT_EQ(table.add(std::make_unique<Payload>(destroyed)), 1u);
	}

	TEST(AssetTable, ExhaustedIdSpaceIsLoggedAndGivesTheNullId)
	{
		test::LogCapture log;
		int destroyed = 0;
		// With a limit of 4, the ids 1 to 3 can be issued and the limit itself is never reached as
		// an id.
		AssetTable<Payload> table{U"Effect", 4};
		table.setNullData(std::make_unique<Payload>(destroyed));
		for (uint64 expected = 1; expected <= 3; ++expected)
		{
			ASSERT_EQ(table.add(std::make_unique<Payload>(destroyed)), expected);
		}

		EXPECT_EQ(table.add(std::make_unique<Payload>(destroyed)), 0u);
		// Only the refused payload has been destroyed; the null data and the three stored ones are
		// still alive.
		EXPECT_EQ(destroyed, 1);
		const auto lines = log.lines();
		ASSERT_EQ(lines.size(), 1u);
		EXPECT_EQ(lines[0].level, EngineLogLevel::Fail);
		EXPECT_EQ(lines[0].text, String{U"❌ No more Effects can be created"});
	}

	// Runs frames of the asset monitor only; leaves it with a clean history.
	int FramesUntilTheMonitorFires(AssetTable<Payload>& table, int& destroyed, bool eraseNullId)
	{
		// The engine's own monitor, not one made for the test, so its state carries over from one
		// call to the next.
		IZelvoAssetMonitor* monitor = ZELVO_ENGINE(AssetMonitor);
		int fired = 0;
		// Gives up after 40 frames, in which case fired stays 0 and tells the caller that the
		// monitor stayed quiet.
		for (int frame = 1; (frame <= 40) && (fired == 0); ++frame)
		{
			// The creation is reported by hand, whereas the release is left to table.erase(),
			// which is the behaviour under test.
			detail::ReportAssetCreated();
			const uint64 id = table.add(std::make_unique<Payload>(destroyed));
			// Erasing id 0 changes nothing, so that variant has a creation but no release in each
			// frame, and its payloads stay in the table.
			table.erase(eraseNullId ? 0 : id);
			// A false result is the monitor's signal that it fired; the loop then ends with that
			// frame's number.
			if (!monitor->update())
			{
				fired = frame;
			}
		}
		// The warning is off for this one update only. It has to be switched on again because
		// later calls and tests use the same monitor.
		monitor->setWarningEnabled(false);
		monitor->update();
		monitor->setWarningEnabled(true);
		return fired;
	}

	TEST(AssetTable, ErasingReportsOneReleaseToTheAssetMonitor)
	{
		int destroyed = 0;
		AssetTable<Payload> table{U"Probe"};
		table.setNullData(std::make_unique<Payload>(destroyed));

		test::LogCapture log;
		// Creations alone must not fire in 40 frames. With one release per frame as well, the
		// monitor fires in the 30th.
		EXPECT_EQ(FramesUntilTheMonitorFires(table, destroyed, true), 0);
		EXPECT_EQ(FramesUntilTheMonitorFires(table, destroyed, false), 30);
		EXPECT_TRUE(log.contains(U"🔥 Assets have been created and released every frame. Create each asset (Font, "
		                         U"Texture, Audio, Shader, ...) once, outside the frame loop, and keep it while it is "
		                         U"used: `const Font font{30};` before `while (System::Update())`, then "
		                         U"`font(text).draw()` inside. Set Profiler::EnableAssetCreationWarning(false) to "
		                         U"suppress this assertion."));
	}

	TEST(Profiler, StatisticsNameTheRendererAndFrameRateStartsAtOne)
	{
		EXPECT_EQ(Profiler::FPS(), 1);
		// Only the beginning is compared, because the figures after it vary from run to run. The
		// frame rate in the text agrees with Profiler::FPS().
		const String text = ZELVO_ENGINE(Profiler)->getSimpleStatistics();
		EXPECT_TRUE(text.starts_with(U"Null | 1 FPS | F ")) << text.toUTF8();
	}
}
