#pragma once
// ImprimeCartaDeCorrecao: the registered correction letter of a CT-e on an A4 page report. The
// newest letter's event XML (DataSetProvider_Geral of the licence broker) is copied as key +
// "-cce.xml" into the installation's "Contador" folder and read by our reader of that file;
// the branch's address comes from FILIAL. The print screen TForm_ImpCartaDeCorrecao ("Impressão
// de Carta de Correção") is created once and reused by later calls. Called by the correction
// letter screen and the customer-service screen.

#include "cte/CartaDeCorrecao.h"

#include <QWidget>

#include <memory>

namespace cv::data { class ClientDataSet; }
namespace cv::print { class Report; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

// The issuing branch as the letter's issuer block shows it.
struct EmitenteDaCarta {
    QString razaoSocial, endereco, cnpjEInscricao;
};

class TForm_ImpCartaDeCorrecao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ImpCartaDeCorrecao(QWidget *parent = nullptr);
    ~TForm_ImpCartaDeCorrecao() override;

    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    CartaDeCorrecaoLida carta;
    EmitenteDaCarta emitente;

    // The page report over `carta` and `emitente`: one detail line per correction.
    std::unique_ptr<print::Report> relatorio();
};

// `Saida` "Video" previews, "Impressora" prints, any other value does nothing. `licenca` is the
// broker of the reads; the session's licence broker when none is given.
void ImprimeCartaDeCorrecao(const QString &Chave, const QString &Saida, const QString &FilialLancamento, const QString &Controle,
                            remote::ConnectionBroker *licenca = nullptr);

// The print screen the calls share; null before the first call.
TForm_ImpCartaDeCorrecao *telaDeImpressaoDaCarta();

} // namespace cv::cte
