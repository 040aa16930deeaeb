#pragma once
#include "window/window/IZelvoWindow.hpp"

namespace zlv
{
	class CWindow_Null final : public IZelvoWindow
	{
	public:
		CWindow_Null();
		~CWindow_Null() override;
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
