#pragma once
// "Relatório de notas aguardando viagem roteirizado" (menu Form_RelatorioDeViagemRoteirizado):
// an origin branch's bills waiting for a trip, towards one destination, the pseudo-branch "FR"
// or all, with the order exchange's orders when "Pedido" is ticked; printed in routing order at
// 137 columns on the text printer. Reads through DataSetProvider_Geral of
// ConnectionBroker_Operacional.

#include "shell/MolduraDosRelatorios.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QProgressBar;

namespace cv::shell { class PainelDePesquisa; }

namespace cv::loads::reports {

class TForm_RelatorioDeViagemRoteirizado : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeViagemRoteirizado(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_FilialOrigem, *ComboBox_FilialDestino;
    QCheckBox *CheckBox_Pedido, *CheckBox_Analitico;
    QProgressBar *ProgressBar;
    data::ClientDataSet *ClientDataSet_Notas;
    // The invoices the analytic choice reads for the bills without sector; nothing prints them.
    int notasLidasDoAnalitico() const { return m_notasDoAnalitico; }

    void Imprimir() override;

private:
    void leNotasDoAnalitico(const QList<QPair<QString, QString>> &conhecimentos);

    remote::ConnectionBroker *m_operacional;
    shell::PainelDePesquisa *m_origem, *m_destino;
    QHash<QString, QString> m_siglas;
    int m_notasDoAnalitico = 0;
};

} // namespace cv::loads::reports
