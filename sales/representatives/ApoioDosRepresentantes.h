#pragma once
// What the representatives' report screens share: the period row they lay, dated from the
// server's day. (A field's trimmed text is the campaign screens' textoDoCampo.)

#include <QString>

class QFormLayout;
class QWidget;

namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { class PainelDePesquisa; }

namespace cv::sales {

// The period of a report screen (two dates named `inicial` and `final`, no search button) as a
// row of `criterios`, both on the server's day; the workstation's when the server does not say.
shell::PainelDePesquisa *periodoDoRelatorio(QWidget *tela, QFormLayout *criterios, remote::ConnectionBroker *servidor, const char *inicial,
                                            const char *final, const QString &rotulo, const QString &ate);

} // namespace cv::sales
