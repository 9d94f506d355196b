#pragma once
// ImprimeMovimentoAutonomo: one current-account movement's statement up to a date, read through
// DataSetProvider_Geral of the operational broker into the data form
// TForm_ImpressaoMovimentoAutonomo, which lives from its first use until the program ends.

#include <QDate>
#include <QObject>
#include <QString>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { struct TConfig; }

namespace cv::contracts::carriers {

class TForm_ImpressaoMovimentoAutonomo : public QObject {
    Q_OBJECT
public:
    explicit TForm_ImpressaoMovimentoAutonomo(QObject *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Movimento, *ClientDataSet_Itens;
    // The one of the session, created on first use (named "Form_ImpressaoMovimentoAutonomo").
    static TForm_ImpressaoMovimentoAutonomo &instancia();
};

// The legal name line 1 prints: the branch's, but for the installation "VRK TRANSPORTES", whose
// branch "02" prints the name the installation's data keeps
// (shell::chave::RazaoSocialDaFilial02NoExtrato; the group's logistics company until set) and
// other branches nothing.
QString empresaDoExtrato(const shell::TConfig &c);

inline constexpr auto MsgMovimentoNaoEncontrado = "Movimento não Encontrado!";
inline constexpr auto MsgSemItensNaData = "Movimento não Encontrado para a Data Informada!";

// False when nothing was printed (no movement, no item up to the date, the output failed).
bool ImprimeMovimentoAutonomo(const QString &FilialLancamento, const QString &Lancamento, bool preview, const QDate &DataFinal,
                              cv::remote::ConnectionBroker *operacional = nullptr, cv::remote::ConnectionBroker *acesso = nullptr);

} // namespace cv::contracts::carriers
