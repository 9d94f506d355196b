#pragma once
// "Produção por Veículo": what each vehicle carried in a period for a branch, from the printed
// bills attributed by the bill's own vehicle ("CT-e") or by the delivery list that carried them,
// with the hired carrier's freight of the bill's tariff row; the statements of
// loads/reports/Consultas.h on the generic provider of the operational server and the 130-column
// text report. Opened by the menu row of Form_RelatorioProducaoVeiculo.
//
// Choices of ours: "TODAS" selects every branch (the old screen compared it as a branch code
// and found nothing); "Frete Carreteiro" and "Frete" sort the synthetic lines by their own sums,
// the largest first; users who do not see every branch still choose among all, without "TODAS",
// as the old screen let them.

#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::print { class TextJob; struct TextSettings; }
namespace cv::shell { class PainelDePesquisa; }
namespace cv::ui { class MaskEdit; }

namespace cv::loads::reports {

enum class OrdemDoVeiculo { Placa, Motorista, FreteCarreteiro, Frete };

struct EscolhaDoVeiculo {
    QString filial;              // the branch entry; "TODAS" for every branch
    QString placa;               // empty: every vehicle
    QDateTime inicio, fim;
    bool sintetico = false;
    bool pelaLista = false;      // source "Relação de Entrega"
    OrdemDoVeiculo ordem = OrdemDoVeiculo::Placa;
};
shell::ConsultaDoRelatorio consultaDoVeiculo(const EscolhaDoVeiculo &e);

// A line of either form; the synthetic one leaves the bill's own columns empty.
struct LinhaDoVeiculo {
    QString conhecimento, remetente, destinatario, placa, cnpjCpf, nome;
    bool semMotorista = false;   // no vehicle or driver found for the plate
    QDateTime emissao;
    double volumes = 0, peso = 0, valorDaNota = 0, freteTotal = 0, freteCarreteiro = 0;
};
QList<LinhaDoVeiculo> linhasDoVeiculo(const data::DataPacket &p);

struct CabecalhoDoVeiculo {
    QString dataHora, filial, razaoSocial, endereco, bairro, cnpj;
    QDate inicio, fim;
    bool pelaLista = false, porPlaca = true;
};

print::TextSettings configuracaoDoVeiculo();
void imprimeVeiculoSintetico(print::TextJob &job, const CabecalhoDoVeiculo &c, const QList<LinhaDoVeiculo> &linhas);
void imprimeVeiculoAnalitico(print::TextJob &job, const CabecalhoDoVeiculo &c, const QList<LinhaDoVeiculo> &linhas);

class TForm_RelatorioProducaoVeiculo : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioProducaoVeiculo(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                            QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr;
    QCheckBox *CheckBox_Todos = nullptr, *CheckBox_Sintetico = nullptr;
    ui::MaskEdit *MaskEdit_Veiculo = nullptr;
    QToolButton *SpeedButton_Veiculo = nullptr;
    QRadioButton *RadioButton_Placa = nullptr, *RadioButton_Motorista = nullptr, *RadioButton_Carreteiro = nullptr,
                 *RadioButton_Frete = nullptr, *RadioButton_CTe = nullptr, *RadioButton_RE = nullptr;
    data::ClientDataSet *ClientDataSet_Relatorio = nullptr, *ClientDataSet_Filial = nullptr;

    EscolhaDoVeiculo escolha() const;
    void Imprimir() override;

private:
    void todosOsVeiculos();
    void sintetico();

    shell::PainelDePesquisa *m_painel = nullptr;
    remote::ConnectionBroker *m_operacional = nullptr, *m_licenca = nullptr;
};

} // namespace cv::loads::reports
