#pragma once
// The walkthrough commands of questions and the power gauge
// (QuestionCommands.cpp).
namespace player {

class Walkthrough;

void addQuestionCommands(Walkthrough& walkthrough);

}  // namespace player
