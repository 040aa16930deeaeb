#pragma once
// The quiz's two scenes: the title with its start button, and the question with its four answer buttons.
#include <zlv/Audio.hpp>
#include <zlv/Font.hpp>
#include <zlv/Rect.hpp>
#include <zlv/String.hpp>
#include <zlv/Texture.hpp>
#include "SceneManager.hpp"

namespace zlv::quiz
{
	using App = SceneManager<String, void>;

	// The game's window, scene and title font, set before the scene manager is built.
	void ConfigureWindowAndScene();

	// The title: the game's name and the start button; a click on the button fades to the question.
	class Opening final : public App::Scene_t
	{
	public:
		explicit Opening(const SceneContext& context);

		void update() override;
		void draw() const override;

	private:
		Audio m_clickSound;
		Font m_labelFont{FontMethod::MSDF, 50, Typeface::Mplus_Regular};
		Rect m_startButton{440, 450, 300, 60};
	};

	// The question: the idiom with one character replaced by a circle, the prompt and four answers.
	class Game final : public App::Scene_t
	{
	public:
		explicit Game(const SceneContext& context);

		void update() override;
		void draw() const override;

	private:
		// 0 no answer yet, 1 the last answer clicked was wrong, 2 it was right.
		int32 m_result = 0;
		Audio m_questionJingle;
		Audio m_correctSound;
		Audio m_wrongBuzzer;
		Texture m_wrongPicture1;
		Texture m_correctPicture;
		Texture m_wrongPicture2;
		Font m_questionFont{FontMethod::MSDF, 45, Typeface::Mplus_Regular};
	};

	// The name the title font is registered under (as a resource path, like the game's other assets).
	[[nodiscard]] String TitleFontName();
}
