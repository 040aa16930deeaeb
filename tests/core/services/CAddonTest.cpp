/*
 * Registers small addons that log their updates, draws and destruction to a shared journal, then
 * compares the journal with the expected order. The component takes ownership through a reference
 * to a unique_ptr, so the tests can see whether an add moved the object out or left it with the
 * caller.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/addon/CAddon.hpp"
#include "zlv/TextCodec.hpp"

namespace
{
	using namespace zlv;

	// Writes what happens to it into a shared journal.
	class JournalAddon final : public IAddonObject
	{
	public:
		// Keeps a reference to the journal and writes to it even while being destroyed, so the
		// journal has to outlive the addon.
		JournalAddon(std::vector<std::string>& journal, std::string name, bool keepRunning = true)
		    : m_journal{journal}, m_name{std::move(name)}, m_keepRunning{keepRunning}
		{
		}

		~JournalAddon() override { m_journal.push_back("~" + m_name); }

		bool update() override
		{
			m_journal.push_back("update " + m_name);
			return m_keepRunning;
		}

		void draw() const override { m_journal.push_back("draw " + m_name); }

	private:
		std::vector<std::string>& m_journal;
		std::string m_name;
		bool m_keepRunning;
	};

	struct AddonFixture : ::testing::Test
	{
		// Declared before addons and therefore destroyed after it, since the remaining addons
		// still log their destruction.
		std::vector<std::string> journal;
		CAddon addons;

		bool add(const std::string& name, int32 priority, bool keepRunning = true)
		{
			// Has the interface type because add() binds to the unique_ptr itself. If the name is
			// refused, the object dies on return and logs "~name".
			std::unique_ptr<IAddonObject> addon = std::make_unique<JournalAddon>(journal, name, keepRunning);
			return addons.add(String{TextCodec::FromUTF8(name)}, addon, priority);
		}
	};

	TEST_F(AddonFixture, HigherPriorityFirstAndEqualPrioritiesKeepRegistrationOrder)
	{
		ASSERT_TRUE(add("a0", 0));
		ASSERT_TRUE(add("b10", 10));
		ASSERT_TRUE(add("c0", 0));
		ASSERT_TRUE(add("dNeg", -5));

		EXPECT_TRUE(addons.update());
		addons.draw();

		const std::vector<std::string> expected{"update b10", "update a0", "update c0", "update dNeg",
		                                        "draw b10",   "draw a0",   "draw c0",   "draw dNeg"};
		EXPECT_EQ(journal, expected);
	}

	TEST_F(AddonFixture, ManyEqualPrioritiesStayInRegistrationOrder)
	{
		for (int i = 0; i < 40; ++i)
		{
			// Odd numbers get priority 1 and even ones 0, so n1, n3 ... n39 come before n0, n2 ...
			// n38. Forty entries are used because an unstable sort often leaves a short array in
			// order.
			ASSERT_TRUE(add("n" + std::to_string(i), (i % 2) ? 1 : 0));
		}
		addons.draw();

		std::vector<std::string> expected;
		for (int parity : {1, 0})
		{
			for (int i = 0; i < 40; ++i)
			{
				if ((i % 2) == parity)
				{
					expected.push_back("draw n" + std::to_string(i));
				}
			}
		}
		EXPECT_EQ(journal, expected);
	}

	TEST_F(AddonFixture, TakenNameIsRefusedAndTheCallerKeepsTheObject)
	{
		ASSERT_TRUE(add("Overlay", 0));

		std::unique_ptr<IAddonObject> second = std::make_unique<JournalAddon>(journal, "second");
		IAddonObject* const raw = second.get();
		// The higher priority does not help: the name alone decides.
		EXPECT_FALSE(addons.add(U"Overlay", second, 100));
		EXPECT_EQ(second.get(), raw);

		// Names differ by case only: two names.
		EXPECT_TRUE(addons.add(U"overlay", second, 100));
		EXPECT_EQ(second, nullptr);
		EXPECT_EQ(addons.get(U"overlay"), raw);
	}

	TEST_F(AddonFixture, UpdateStopsAtTheFirstAddonThatEndsTheLoop)
	{
		add("first", 3);
		add("stopper", 2, false);
		add("third", 1);

		EXPECT_FALSE(addons.update());
		// The stopper's own update still runs and is logged, but "third" with its lower priority
		// is not reached.
		EXPECT_EQ(journal, (std::vector<std::string>{"update first", "update stopper"}));
	}

	TEST_F(AddonFixture, EmptyComponentUpdatesTrueAndUnknownNamesChangeNothing)
	{
		EXPECT_TRUE(addons.update());
		addons.draw();
		EXPECT_EQ(addons.get(U"missing"), nullptr);
		addons.remove(U"missing");
		EXPECT_FALSE(addons.isRegistered(U"missing"));
		EXPECT_TRUE(journal.empty());

		std::unique_ptr<IAddonObject> none;
		// A null object is refused and does not occupy the name.
		EXPECT_FALSE(addons.add(U"null", none, 0));
		EXPECT_FALSE(addons.isRegistered(U"null"));
	}

	TEST_F(AddonFixture, RemoveDestroysOneAndKeepsTheOrderOfTheRest)
	{
		add("x", 2);
		add("y", 1);
		add("z", 0);
		addons.remove(U"y");
		// The object is destroyed during remove(), not at some later update.
		EXPECT_EQ(journal, (std::vector<std::string>{"~y"}));
		EXPECT_FALSE(addons.isRegistered(U"y"));

		journal.clear();
		addons.draw();
		EXPECT_EQ(journal, (std::vector<std::string>{"draw x", "draw z"}));
	}

	TEST(CAddon, DestructionGoesInArrayOrder)
	{
		// Lives outside the block so that it can still be read after the component is gone.
		std::vector<std::string> journal;
		{
			CAddon addons;
			for (auto [name, priority] : {std::pair{"low", -1}, std::pair{"high", 5}, std::pair{"mid", 0}})
			{
				std::unique_ptr<IAddonObject> addon = std::make_unique<JournalAddon>(journal, name);
				ASSERT_TRUE(addons.add(TextCodec::FromUTF8(name), addon, priority));
			}
		}
		// The order follows the priorities 5, 0, -1 and not the order of registration.
		EXPECT_EQ(journal, (std::vector<std::string>{"~high", "~mid", "~low"}));
	}
}
