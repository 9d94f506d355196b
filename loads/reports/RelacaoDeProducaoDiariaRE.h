#pragma once
// "Relatório de produção diária (R.E.)": the production of a branch's delivery lists of a
// period against their drivers' pay, on the generic provider of the operational register
// server with the named statements of loads/reports/Consultas.h. Opened by the menu row of
// Form_RelacaoDeProducaoDiariaRE; the branches are those the session's rights give.

#include "loads/reports/ProducaoDiaria.h"
#include "shell/MolduraDosRelatorios.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace cv::data { class ClientDataSet; }
namespace cv::shell { class PainelDePesquisa; }

namespace cv::loads::reports {

class TForm_RelacaoDeProducaoDiariaRE : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelacaoDeProducaoDiariaRE(remote::ConnectionBroker *broker = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                              QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_TipoRelatorio = nullptr;
    QDoubleSpinBox *RxCalcEdit_Imposto = nullptr, *RxCalcEdit_Seguro = nullptr, *RxCalcEdit_Adm = nullptr;
    QCheckBox *CheckBox_Aliquotas = nullptr;
    QList<QRadioButton *> RadioGroup_Grupo;
    QListWidget *ListBox_OrdemDisponivel = nullptr, *ListBox_Ordem = nullptr;
    QPushButton *BitBtn_Seleciona = nullptr, *BitBtn_Disponibiliza = nullptr, *BitBtn_Sobe = nullptr, *BitBtn_Desce = nullptr;
    QPushButton *BitBtn_SalvarTexto = nullptr;
    data::ClientDataSet *ClientDataSet_Relatorio = nullptr, *ClientDataSet_RelatorioBx = nullptr,
                        *ClientDataSet_RelatorioBxAux = nullptr, *ClientDataSet_Filial = nullptr;

    EscolhaDaProducao escolha() const;
    // The pages of the current choice, the statements run again only when the form, branch or
    // dates changed; empty (said) when the period has no list.
    std::optional<QList<PaginaDaGrade>> paginas();
    std::optional<print::PageDocument> MontaRelatorio() override;
    // The report as plain text in the file the user names.
    void salvaTexto(const QString &caminho);

private:
    void moveEntradas(QListWidget *de, QListWidget *para);
    void sobeDesce(int passo);

    shell::PainelDePesquisa *m_painel = nullptr;
    remote::ConnectionBroker *m_broker = nullptr, *m_licenca = nullptr;
    QString m_chaveDaConsulta;   // form, branch and dates of the open rows
};

} // namespace cv::loads::reports
