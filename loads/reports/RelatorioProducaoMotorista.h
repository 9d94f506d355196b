#pragma once
// "Produção por Motorista": what each autonomous driver produced on his delivery lists of a
// period, expected against realised and against his current account, per branch and plate; one
// statement of loads/reports/Consultas.h on the generic provider of the operational server, and
// the 136-column text report. Opened by the menu row of Form_RelatorioProducaoMotorista.
//
// The column heads print at the rows' pitch, so their separators stand over the rows' "|" (at
// the title's 10 characters per inch they would run past the page).

#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

class QComboBox;
class QToolButton;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::print { class TextJob; struct TextSettings; }
namespace cv::shell { class PainelDePesquisa; }
namespace cv::ui { class MaskEdit; }

namespace cv::loads::reports {

struct LinhaDoMotorista {
    QString filial, motorista, nome, placa;
    double entregas = 0, coletas = 0, vlrPrevisto = 0, entregasEfetuadas = 0, coletasEfetuadas = 0, vlrCalculado = 0;
    double debitos = 0, creditos = 0, qtdRelacaoDeEntrega = 0, qtdRelacaoDeEntregaBaixada = 0;
};
QList<LinhaDoMotorista> linhasDoMotorista(const data::DataPacket &p);

print::TextSettings configuracaoDoMotorista();

// The pages: the rows by branch, name and plate, a page per branch with its totals, the grand
// total when more than one branch printed. `siglas` maps a branch code to its Sigla.
void imprimeProducaoPorMotorista(print::TextJob &job, const QDate &inicio, const QDate &fim, const QHash<QString, QString> &siglas,
                                 QList<LinhaDoMotorista> linhas);

class TForm_RelatorioProducaoMotorista : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioProducaoMotorista(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                              QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr;
    ui::MaskEdit *MaskEdit_Titular = nullptr, *MaskEdit_Veiculo = nullptr;
    QToolButton *SpeedButton_Titular = nullptr, *SpeedButton_Veiculo = nullptr;
    data::ClientDataSet *ClientDataSet_Relatorio = nullptr, *ClientDataSet_Filial = nullptr;

    void Imprimir() override;
    // The driver and the vehicle exclude each other: leaving one filled clears the other.
    void saiuDoTitular();
    void saiuDoVeiculo();

private:
    shell::PainelDePesquisa *m_painel = nullptr;
    remote::ConnectionBroker *m_operacional = nullptr, *m_licenca = nullptr;
    QHash<QString, QString> m_siglas;
    QString m_chaveDaConsulta;
};

} // namespace cv::loads::reports
