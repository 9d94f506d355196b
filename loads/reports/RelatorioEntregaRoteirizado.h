#pragma once
// "Relatório de Entregas Roteirizado", the two screens of what a branch has to deliver in routing
// order. The older one (menu Form_RelatorioEntregaRoteirizado) lists the bills waiting at the
// branch and the order exchange's orders of one firm or of all, placed by the older zoning
// columns, and stamps every page with the server's time as it prints it. The newer one (menu
// Form_RelatorioRoteirizado) adds the bills waiting elsewhere for the branch and those on their
// way, the orders of the ticked firms, the branch's letterhead, and "*" on what is older than
// the server's today. Both read through DataSetProvider_Geral of ConnectionBroker_Operacional.

#include "loads/reports/EntregaRoteirizada.h"
#include "shell/MolduraDosRelatorios.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QListWidget;
class QProgressBar;
class QToolButton;

namespace cv::shell { class PainelDePesquisa; }

namespace cv::loads::reports {

class TForm_RelatorioEntregaRoteirizado : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioEntregaRoteirizado(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial;
    QCheckBox *CheckBox_Real, *CheckBox_Pedido, *CheckBox_Analitico, *CheckBox_Quebra;
    QWidget *Panel_Cliente;
    // "TODAS EMPRESAS" first, held only here; the firms' CNPJ as each item's data
    QComboBox *DBLookupComboBox_Cliente;
    QProgressBar *ProgressBar;

    void Imprimir() override;

private:
    remote::ConnectionBroker *m_operacional;
    shell::PainelDePesquisa *m_filial;
};

class TForm_RelatorioRoteirizado : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioRoteirizado(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial;
    QCheckBox *CheckBox_MinhaFilial, *CheckBox_OutraFilial, *CheckBox_EmViagem, *CheckBox_Pedidos, *CheckBox_Analitico;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QListWidget *CheckListBox_OutrasFiliais, *CheckListBox_EmViagem, *CheckListBox_Pedidos;
    QProgressBar *ProgressBar;

    void Imprimir() override;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void alterna(QListWidget *lista);
    void escondeListas();

    remote::ConnectionBroker *m_operacional;
    shell::PainelDePesquisa *m_filial;
};

// The invoice numbers of the analytic body, one read per bill (orders have none).
void leNotasDaEntrega(remote::ConnectionBroker *b, QList<LinhaDaEntrega> &linhas);

} // namespace cv::loads::reports
