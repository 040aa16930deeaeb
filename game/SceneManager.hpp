#pragma once
// Full-screen scenes switched by key: the manager builds each scene from the factory registered under its key,
// runs the current scene's update and draw once a frame, and animates every change either as a fade-out to a
// colour, a swap and a fade-in, or as a cross-fade during which the old and the new scene live side by side.
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <zlv/Color.hpp>
#include <zlv/Common.hpp>
#include <zlv/ITimeSource.hpp>
#include <zlv/Mat3x2.hpp>
#include <zlv/Palette.hpp>
#include <zlv/Rect.hpp>
#include <zlv/Scene.hpp>
#include <zlv/Stopwatch.hpp>
#include <zlv/Transformer2D.hpp>

namespace zlv
{
	enum class TransitionPhase : int32
	{
		// No scene has been built yet.
		None = 0,
		FadeIn = 1,
		Active = 2,
		FadeOut = 3,
		CrossFade = 4,
	};

	template <class State, class Data>
	class SceneManager;

	template <class State, class Data>
	class IScene;

	// What a factory hands to a scene's constructor.
	template <class State, class Data>
	struct BasicSceneContext
	{
		State state;
		std::shared_ptr<Data> data;
		// Holds the manager's address; scenes reach their manager only through it.
		SceneManager<State, Data>** managerCell = nullptr;
	};

	template <class State, class Data>
	class IScene
	{
	public:
		using SceneContext = BasicSceneContext<State, Data>;
		using Manager = SceneManager<State, Data>;

		explicit IScene(const SceneContext& context)
		    : m_state{context.state}, m_data{context.data}, m_managerCell{context.managerCell}
		{
		}

		IScene(const IScene&) = delete;
		IScene& operator=(const IScene&) = delete;

		virtual ~IScene() = default;

		// Every frame of this scene's fade-in; t runs from 0 to 1.
		virtual void updateFadeIn(double) {}

		// Every frame while this scene is the active one.
		virtual void update() {}

		// Every frame of this scene's fade-out; t runs from 0 to 1.
		virtual void updateFadeOut(double) {}

		virtual void draw() const {}

		// The scene under a veil of the manager's fade colour that clears as t goes from 0 to 1.
		virtual void drawFadeIn(double t) const
		{
			draw();
			drawVeil(1.0 - t);
		}

		// The scene under a veil that thickens as t goes from 0 to 1.
		virtual void drawFadeOut(double t) const
		{
			draw();
			drawVeil(t);
		}

		// The key this scene was built under.
		[[nodiscard]] const State& getState() const noexcept { return m_state; }

	protected:
		// Asks the manager for a change of scene (see SceneManager::changeScene).
		bool changeScene(const State& state, const int32 transitionTimeMillisec, const bool crossFade)
		{
			return manager().changeScene(state, transitionTimeMillisec, crossFade);
		}

		// A scene that cannot go on says so here; the manager's next step then ends the frame loop.
		void notifyError() { manager().m_error = true; }

		[[nodiscard]] Manager& manager() const noexcept { return **m_managerCell; }

	private:
		void drawVeil(const double alpha) const
		{
			const ColorF& fade = manager().getFadeColor();
			// The veil ignores whatever local transform the scene left in place.
			const Transformer2D identity{Mat3x2::Identity(), Transformer2D::Target::SetLocal};
			Scene::Rect().draw(ColorF{fade.r, fade.g, fade.b, alpha});
		}

		State m_state;
		std::shared_ptr<Data> m_data;
		Manager** m_managerCell;
	};

	template <class State, class Data>
	class SceneManager
	{
	public:
		using Scene_t = IScene<State, Data>;
		using SceneContext = BasicSceneContext<State, Data>;
		using Factory = std::function<std::shared_ptr<Scene_t>()>;

		// Transitions are timed on the process clock unless a time source is given (not owned; it must outlive
		// the manager).
		explicit SceneManager(ITimeSource* timeSource = nullptr)
		    : m_managerCell{std::make_unique<SceneManager*>(this)}, m_stopwatch{false, timeSource}
		{
		}

		// Scenes keep the manager's address: it can be neither copied nor moved.
		SceneManager(const SceneManager&) = delete;
		SceneManager& operator=(const SceneManager&) = delete;

		// The fields go in reverse order, so both scenes are destroyed while the manager cell is still valid.
		~SceneManager() = default;

		// Registers the scene class for the key, replacing an earlier registration; the first key ever added is
		// the scene shown first.
		template <class SceneType>
		SceneManager& add(const State& state)
		{
			const SceneContext context{state, m_data, m_managerCell.get()};
			Factory factory = [context]() -> std::shared_ptr<Scene_t> { return std::make_shared<SceneType>(context); };

			if (const auto it = m_factories.find(state); it != m_factories.end())
			{
				it->second = std::move(factory);
			}
			else
			{
				m_factories.emplace(state, std::move(factory));
				if (not m_first)
				{
					m_first = state;
				}
			}
			return *this;
		}

		// One frame: the step (scene updates, changes of scene), then the drawing. False ends the frame loop.
		bool update()
		{
			if (m_error)
			{
				return false;
			}

			if (m_current)
			{
				if (not step())
				{
					return false;
				}
			}
			else if (m_first)
			{
				if (not startFirstScene(*m_first))
				{
					return false;
				}
				if (not step())
				{
					return false;
				}
			}

			if (not m_current)
			{
				return true;
			}

			if ((m_phase == TransitionPhase::Active) || (m_transitionTimeMillisec <= 0))
			{
				m_current->draw();
			}

			// Read again, so the drawing sees the time of the drawing.
			const double t = progress(elapsedMillisec());
			switch (m_phase)
			{
			case TransitionPhase::FadeIn:
				m_current->drawFadeIn(t);
				break;
			case TransitionPhase::FadeOut:
				m_current->drawFadeOut(t);
				break;
			case TransitionPhase::CrossFade:
				m_current->drawFadeOut(t);
				if (m_next)
				{
					m_next->drawFadeIn(t);
				}
				break;
			default:
				break;
			}
			return true;
		}

		// Requests a change to the state. Without cross-fade the scene fades out over half the time, is replaced
		// and the new one fades in over the other half; with cross-fade the new scene is built now and both are
		// blended over the whole time. A change to the current state is never a cross-fade. False, and nothing
		// changed, when the state has no factory.
		bool changeScene(const State& state, const int32 transitionTimeMillisec, bool crossFade)
		{
			if (state == m_currentState)
			{
				crossFade = false;
			}

			const auto it = m_factories.find(state);
			if (it == m_factories.end())
			{
				return false;
			}

			m_nextState = state;
			m_crossFade = crossFade;

			if (crossFade)
			{
				m_transitionTimeMillisec = transitionTimeMillisec;
				m_phase = TransitionPhase::CrossFade;
				m_next = it->second();
				if (m_error)
				{
					return false;
				}
				m_currentState = m_nextState;
			}
			else
			{
				m_phase = TransitionPhase::FadeOut;
				m_transitionTimeMillisec = transitionTimeMillisec / 2;
			}

			m_stopwatch.restart();
			return true;
		}

		// Builds the first scene and starts its fade-in; false when a scene exists or the state has no factory.
		bool startFirstScene(const State& state)
		{
			if (m_current)
			{
				return false;
			}

			const auto it = m_factories.find(state);
			if (it == m_factories.end())
			{
				return false;
			}

			m_currentState = state;
			m_current = it->second();
			if (m_error)
			{
				return false;
			}

			m_phase = TransitionPhase::FadeIn;
			m_stopwatch.restart();
			return true;
		}

		// One frame of a fade-out, swap or fade-in of a single scene.
		bool stepTransition()
		{
			double e = elapsedMillisec();

			if ((m_phase == TransitionPhase::FadeOut) && (m_transitionTimeMillisec <= e))
			{
				// The old scene goes before the new one is built: the two never hold their assets together.
				m_current.reset();
				m_current = m_factories[m_nextState]();
				if (m_error)
				{
					return false;
				}
				m_currentState = m_nextState;
				m_phase = TransitionPhase::FadeIn;
				m_stopwatch.restart();
				e = 0.0;
			}

			if ((m_phase == TransitionPhase::FadeIn) && (m_transitionTimeMillisec <= e))
			{
				m_stopwatch.reset();
				m_phase = TransitionPhase::Active;
			}

			const double t = progress(e);
			// Held here, so a scene that asks for a change from its own update outlives the call.
			const std::shared_ptr<Scene_t> scene = m_current;
			switch (m_phase)
			{
			case TransitionPhase::FadeIn:
				scene->updateFadeIn(t);
				break;
			case TransitionPhase::Active:
				scene->update();
				break;
			case TransitionPhase::FadeOut:
				scene->updateFadeOut(t);
				break;
			default:
				return false;
			}
			return not m_error;
		}

		// One frame while the cross-fade flag is set.
		bool stepCrossFade()
		{
			const double e = elapsedMillisec();

			if ((m_phase == TransitionPhase::CrossFade) && (m_transitionTimeMillisec <= e))
			{
				m_current = std::move(m_next);
				m_next = nullptr;
				m_stopwatch.reset();
				m_phase = TransitionPhase::Active;
				const std::shared_ptr<Scene_t> scene = m_current;
				scene->update();
				return not m_error;
			}

			if (m_phase == TransitionPhase::Active)
			{
				const std::shared_ptr<Scene_t> scene = m_current;
				scene->update();
				return not m_error;
			}

			const double t = progress(e);
			{
				const std::shared_ptr<Scene_t> scene = m_current;
				scene->updateFadeOut(t);
			}
			if (m_error)
			{
				return false;
			}
			// A scene built during a swap may have asked for a cross-fade that the swap then overrode: there is
			// no next scene to update then.
			if (const std::shared_ptr<Scene_t> next = m_next)
			{
				next->updateFadeIn(t);
			}
			return not m_error;
		}

		[[nodiscard]] const ColorF& getFadeColor() const noexcept { return m_fadeColor; }

		[[nodiscard]] TransitionPhase getPhase() const noexcept { return m_phase; }

		[[nodiscard]] const State& getCurrentState() const noexcept { return m_currentState; }

		[[nodiscard]] int32 getTransitionTimeMillisec() const noexcept { return m_transitionTimeMillisec; }

	private:
		friend class IScene<State, Data>;

		[[nodiscard]] bool step() { return m_crossFade ? stepCrossFade() : stepTransition(); }

		[[nodiscard]] double elapsedMillisec() const { return static_cast<double>(m_stopwatch.us64()) / 1000.0; }

		[[nodiscard]] double progress(const double elapsed) const noexcept
		{
			return (m_transitionTimeMillisec != 0) ? (elapsed / m_transitionTimeMillisec) : 1.0;
		}

		// The declaration order is the reverse of the destruction order that the scenes rely on.
		std::unique_ptr<SceneManager*> m_managerCell;
		std::unordered_map<State, Factory> m_factories;
		std::shared_ptr<Data> m_data;
		std::shared_ptr<Scene_t> m_current;
		std::shared_ptr<Scene_t> m_next;
		State m_currentState{};
		State m_nextState{};
		Optional<State> m_first;
		TransitionPhase m_phase = TransitionPhase::None;
		Stopwatch m_stopwatch;
		int32 m_transitionTimeMillisec = 1000;
		ColorF m_fadeColor = ColorF{Palette::Black};
		bool m_crossFade = false;
		bool m_error = false;
	};
}
