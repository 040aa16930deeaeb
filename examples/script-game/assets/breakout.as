// Breakout. Every rule of the game lives in this file: the program around it only compiles it and runs Main.
// The paddle follows the mouse; clear every brick. A ball that falls past the paddle costs one of three lives;
// click to play again when the game is over.

const double BallSpeed = 360;

// One colour per row of bricks, top to bottom.
const Array<ColorF> RowColors = {
	ColorF(0.90, 0.30, 0.30), ColorF(0.95, 0.60, 0.20), ColorF(0.95, 0.85, 0.25), ColorF(0.35, 0.75, 0.35),
	ColorF(0.30, 0.55, 0.90)
};

int RowOf(const Rect& in brick) { return (brick.y - 60) / 24; }

class Game
{
	Array<Rect> bricks;
	Vec2 ball;
	Vec2 velocity;
	int score = 0;
	int lives = 3;

	Game()
	{
		for (int y = 0; y < 5; ++y)
		{
			for (int x = 0; x < 10; ++x)
			{
				bricks.push_back(Rect(x * 64 + 2, 60 + y * 24, 60, 20));
			}
		}
		serve();
	}

	bool over() const { return lives == 0 || bricks.isEmpty(); }

	void serve()
	{
		ball = Vec2(320, 330);
		velocity = Vec2(0.6, -0.8) * BallSpeed;
	}

	void step(const Rect& in paddle, double dt)
	{
		ball += velocity * dt;
		const Circle shape(ball, 8);

		// The side walls and the top turn the ball back; the bottom takes a life.
		if ((ball.x < 8 && velocity.x < 0) || (ball.x > Scene::Width() - 8 && velocity.x > 0))
		{
			velocity.x = -velocity.x;
		}
		if (ball.y < 8 && velocity.y < 0)
		{
			velocity.y = -velocity.y;
		}
		if (ball.y > Scene::Height() + 8)
		{
			--lives;
			serve();
			return;
		}

		// A brick that the ball touches breaks (higher rows score more), and the ball bounces back.
		for (uint i = 0; i < bricks.size(); ++i)
		{
			if (bricks[i].intersects(shape))
			{
				score += (5 - RowOf(bricks[i])) * 10;
				bricks.removeAt(i);
				velocity.y = -velocity.y;
				break;
			}
		}

		// The paddle sends the ball up, more to the side the farther from its centre it is hit.
		if (velocity.y > 0 && paddle.intersects(shape))
		{
			const double offset = (ball.x - paddle.centerX()) / (paddle.w / 2.0);
			velocity = Vec2(offset * 0.8, -1).normalized() * BallSpeed;
		}
	}

	void draw(const Rect& in paddle, const Font& in font) const
	{
		for (uint i = 0; i < bricks.size(); ++i)
		{
			bricks[i].draw(RowColors[RowOf(bricks[i])]);
		}
		paddle.draw(ColorF(0.9, 0.9, 0.95));
		Circle(ball, 8).draw(ColorF(1.0, 1.0, 1.0));
		font("Score ", score, "   Lives ", lives).draw(10, 16, ColorF(0.9, 0.9, 0.95));
		if (over())
		{
			font(bricks.isEmpty() ? "You win!" : "Game over", "  Click to play again")
			    .drawAt(Scene::Width() / 2, 300, ColorF(1.0, 1.0, 0.6));
		}
	}
}

void Main()
{
	Scene::SetBackground(ColorF(0.08, 0.09, 0.14));
	const Font font(24);
	Game game;
	while (System::Update())
	{
		const Rect paddle(Cursor::Pos().x - 40, 434, 80, 12);
		if (not game.over())
		{
			game.step(paddle, Scene::DeltaTime());
		}
		else if (MouseL.down())
		{
			game = Game();
		}
		game.draw(paddle, font);
	}
}
