#pragma once
#include "window/window/IZelvoWindow.hpp"

namespace zlv
{
	// Placeholder body until the SDL window exists: behaves like the headless window.
	class CWindow final : public IZelvoWindow
	{
	public:
		CWindow();
		~CWindow() override;
		void init() override;
		void update() override;
		void setWindowTitle(const String& title) override;
		[[nodiscard]] const String& getWindowTitle() const noexcept override;
		void minimize() override;
		void show() override;
		void processMessages() override;
		void destroyWindow() override;

	private:
		String m_title;
	};
}
