// Engine services through their public calls only, inside a running headless engine.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "zlv/Addon.hpp"
#include "zlv/AudioEncoder.hpp"
#include "zlv/Effect.hpp"
#include "zlv/Font.hpp"
#include "zlv/FontAsset.hpp"
#include "zlv/ImageDecoder.hpp"
#include "zlv/LicenseManager.hpp"
#include "zlv/Print.hpp"
#include "zlv/ScreenCapture.hpp"
#include "zlv/System.hpp"

namespace
{
	using namespace zlv;

	// Kept outside the add-on so that a test can still read the results, above all destroyed,
	// after the add-on itself is gone.
	struct Counts
	{
		int updates = 0;
		int draws = 0;
		bool destroyed = false;
	};

	class CountingAddon final : public IAddonObject
	{
	public:
		explicit CountingAddon(Counts& counts) : m_counts{counts} {}
		~CountingAddon() override { m_counts.destroyed = true; }
		bool update() override
		{
			++m_counts.updates;
			return true;
		}
		void draw() const override { ++m_counts.draws; }

	private:
		Counts& m_counts;
	};

	TEST(PublicAddon, RegisteredAddOnsRunEveryFrameUntilUnregistered)
	{
		Counts counts;
		auto addon = std::make_unique<CountingAddon>(counts);
		// Taken before registration, since a successful Register() empties addon and leaves no
		// other way to compare the pointer.
		IAddonObject* const raw = addon.get();
		ASSERT_TRUE(Addon::Register(U"counter", addon, 3));
		EXPECT_EQ(addon, nullptr);
		EXPECT_TRUE(Addon::IsRegistered(U"counter"));
		EXPECT_EQ(Addon::Get(U"counter"), raw);
		EXPECT_EQ(Addon::Get(U"other"), nullptr);

		// A second add-on of the same name is refused and stays with the caller.
		Counts second;
		auto duplicate = std::make_unique<CountingAddon>(second);
		EXPECT_FALSE(Addon::Register(U"counter", duplicate));
		// Checked before the object is used again: a refused registration must leave the pointer
		// filled and the add-on alive.
		ASSERT_NE(duplicate, nullptr);
		EXPECT_FALSE(second.destroyed);

		ASSERT_TRUE(System::Update());
		ASSERT_TRUE(System::Update());
		// Each System::Update() updates the add-on exactly once, while for drawing only a lower
		// bound is required.
		EXPECT_EQ(counts.updates, 2);
		EXPECT_GE(counts.draws, 1);

		Addon::Unregister(U"counter");
		// The add-on is destroyed within Unregister() and not at some later frame, so its count
		// must stay at 2 through the next update.
		EXPECT_TRUE(counts.destroyed);
		EXPECT_FALSE(Addon::IsRegistered(U"counter"));
		ASSERT_TRUE(System::Update());
		EXPECT_EQ(counts.updates, 2);

		// The add-on refused above is still whole and can be registered under another name.
		ASSERT_TRUE(Addon::Register(U"again", std::move(duplicate)));
		// Calls the add-on directly through the registry's pointer; no frame runs between
		// registering and removing it.
		EXPECT_EQ(Addon::Get(U"again")->update(), true);
		Addon::UnregisterAll();
		EXPECT_TRUE(second.destroyed);
		EXPECT_FALSE(Addon::IsRegistered(U"again"));
	}

	// Writes the age it is given to a variable of the test and asks to be kept as long as that age
	// is below its life time. The variable must outlive the effect.
	class AgeRecorder final : public IEffectObject
	{
	public:
		AgeRecorder(double& lastAge, double lifeTime) : m_lastAge{lastAge}, m_lifeTime{lifeTime} {}
		bool update(const double t) override
		{
			m_lastAge = t;
			return t < m_lifeTime;
		}

	private:
		double& m_lastAge;
		double m_lifeTime;
	};

	TEST(PublicEffect, AGroupRunsItsObjectsAndFollowsItsSettings)
	{
		const Effect effect{5.0};
		ASSERT_FALSE(effect.isEmpty());
		EXPECT_EQ(effect.getMaxLifeTime(), 5.0);
		EXPECT_EQ(effect.getSpeed(), 1.0);
		EXPECT_FALSE(effect.hasEffects());

		// Starts at -1 so that the 0.0 expected below can only come from a call of update().
		double age = -1.0;
		// The life time of 100 is far above the ages reached here, so the object doesn't leave the
		// group by itself.
		effect.add<AgeRecorder>(age, 100.0);
		EXPECT_EQ(effect.num_effects(), 1u);
		effect.update();
		// The first update passes an age of 0, whatever time has gone by since the engine started.
		EXPECT_EQ(age, 0.0);

		effect.setSpeed(2.5);
		EXPECT_EQ(effect.getSpeed(), 2.5);
		effect.setMaxLifeTime(7.0);
		EXPECT_EQ(effect.getMaxLifeTime(), 7.0);

		effect.pause();
		EXPECT_TRUE(effect.isPaused());
		// A paused group takes nothing new.
		double ignored = -1.0;
		effect.add<AgeRecorder>(ignored, 100.0);
		// Still the one object from before the pause: the second was dropped, not queued for
		// resume().
		EXPECT_EQ(effect.num_effects(), 1u);
		effect.resume();
		EXPECT_FALSE(effect.isPaused());

		effect.clear();
		EXPECT_EQ(effect.num_effects(), 0u);

		// The null group runs nothing.
		const Effect none;
		EXPECT_TRUE(none.isEmpty());
		EXPECT_EQ(none.num_effects(), 0u);
	}

	TEST(PublicLicenseManager, AddedLicencesAreListed)
	{
		// The list belongs to the whole engine and can hold other entries, so the test looks for
		// its own title and doesn't compare the size.
		LicenseManager::AddLicense(LicenseInfo{U"Public Test Kit", U"(c) Nobody", U"Use freely."});
		const Array<LicenseInfo>& licenses = LicenseManager::EnumLicenses();
		EXPECT_TRUE(std::any_of(licenses.begin(), licenses.end(),
		                        [](const LicenseInfo& l) { return l.title == U"Public Test Kit"; }));
	}

	TEST(PublicScreenCapture, TheScreenshotFolderCanBeChosen)
	{
		ScreenCapture::SetScreenshotDirectory(U"shots/");
		const std::string directory = ScreenCapture::GetScreenshotDirectory().toUTF8();
		// Only the end is compared because the returned path may have a leading part in front of
		// the folder given.
		EXPECT_TRUE(directory.ends_with("shots/")) << directory;
		ScreenCapture::SetShortcutKeys({});
	}

	TEST(PublicPrint, TheOverlayWritesWithTheFontGiven)
	{
		const Font font{18};
		Print.setFont(font);
		// Handles to the same font have equal ids, so this shows that Print took this font and not
		// another of size 18.
		EXPECT_EQ(Print.getFont().id(), font.id());
	}

	TEST(PublicFontAsset, RegisteredFontsLoadReleaseAndGo)
	{
		ASSERT_TRUE(FontAsset::Register(U"PublicTitle", 20));
		EXPECT_TRUE(FontAsset::IsRegistered(U"PublicTitle"));
		// Registering only records the settings under the name; the font isn't ready until it has
		// been loaded.
		EXPECT_FALSE(FontAsset::IsReady(U"PublicTitle"));
		EXPECT_TRUE(FontAsset::Load(U"PublicTitle", U"abc"));
		EXPECT_TRUE(FontAsset::IsReady(U"PublicTitle"));
		EXPECT_FALSE(FontAsset{U"PublicTitle"}.isEmpty());

		// Takes away the loaded font but keeps the registration, which is why the same name can be
		// loaded again below.
		FontAsset::Release(U"PublicTitle");
		EXPECT_FALSE(FontAsset::IsReady(U"PublicTitle"));
		FontAsset::LoadAsync(U"PublicTitle");
		// Needed before the check, since LoadAsync() may return while the font is still loading.
		FontAsset::Wait(U"PublicTitle");
		EXPECT_TRUE(FontAsset::IsReady(U"PublicTitle"));
		FontAsset::ReleaseAll();
		EXPECT_FALSE(FontAsset::IsReady(U"PublicTitle"));

		FontAsset::Unregister(U"PublicTitle");
		EXPECT_FALSE(FontAsset::IsRegistered(U"PublicTitle"));
		ASSERT_TRUE(FontAsset::Register(U"PublicOther", 12));
		FontAsset::UnregisterAll();
		EXPECT_FALSE(FontAsset::IsRegistered(U"PublicOther"));
		// Loading a name that is no longer registered fails with false.
		EXPECT_FALSE(FontAsset::Load(U"PublicOther"));
	}

	// Its name is all that matters here. It accepts no header, so it doesn't claim image data
	// while it is registered.
	class NamedOnlyDecoder final : public IImageDecoder
	{
	public:
		StringView name() const override { return U"PublicTestFormat"; }
		ImageFormat imageFormat() const noexcept override { return ImageFormat::Unspecified; }
		bool isHeader(const uint8 (&)[16]) const override { return false; }
		const Array<String>& possibleExtensions() const override { return m_extensions; }
		Optional<ImageInfo> getImageInfo(IReader&, FilePathView) const override { return none; }
		Image decode(IReader&, FilePathView) const override { return Image{}; }

	private:
		Array<String> m_extensions{U"publictest"};
	};

	TEST(PublicCodecRegistries, DecodersAreAddedAndRemovedByName)
	{
		// Copies the names into strings of its own, so the lists stay comparable after decoders
		// have been added or removed.
		const auto names = []
		{
			Array<String> list;
			for (const auto& decoder : ImageDecoder::Enum())
			{
				list.push_back(String{decoder->name()});
			}
			return list;
		};
		const Array<String> before = names();
		EXPECT_NE(std::find(before.begin(), before.end(), U"PNG"), before.end());

		ASSERT_TRUE(ImageDecoder::Add(std::make_unique<NamedOnlyDecoder>()));
		EXPECT_EQ(names().size(), before.size() + 1);
		// A new decoder goes to the end, behind the ones already there.
		EXPECT_EQ(names().back(), U"PublicTestFormat");
		auto again = std::make_unique<NamedOnlyDecoder>();
		// The name decides, not the object: a second decoder called PublicTestFormat is refused.
		EXPECT_FALSE(ImageDecoder::Add(std::move(again)));
		ImageDecoder::Remove(U"PublicTestFormat");
		// Compares names and order, so the registry is back as it was for the tests that follow.
		EXPECT_EQ(names(), before);

		EXPECT_FALSE(AudioEncoder::Enum().empty());
	}
}
