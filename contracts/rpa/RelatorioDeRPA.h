#pragma once
// "Relatório de RPA": the list "RELACAO DE RPA" of the receipts of a period that have a
// payable, per branch, with the holder's bank account, gross, discounts and net, branch totals
// and a grand total, on the dot-matrix text printer. Rows through DataSetProvider_RelacaoDeRPA
// of the general data server, whose query SelecionaRelacaoDeRPA sets (menu right of
// Form_RelatorioDeRPA; a user who does not see every branch is held to his own there).

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::print { class TextJob; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { class PainelDePesquisa; }

namespace cv::contracts::rpa {

inline constexpr auto MsgSemRegistrosDoRelatorio = "Não foram encontrados registros que atendam aos critérios informados";

struct LinhaDaRelacaoDeRPA {
    QString filial, sigla, numeroDoRecibo, titular, nomeDoTitular, titularDaConta, contaBanco, contaAgencia, contaNumero,
        contaTipo;
    double valorBruto = 0, descontos = 0, valorLiquido = 0;
};
struct RelacaoDeRPA {
    QList<LinhaDaRelacaoDeRPA> linhas;   // sorted by branch, then by the order chosen
    QDate inicio, fim;
    QDateTime agora;                     // the server's clock
    bool novaPaginaPorFilial = false;
};
// The pages, laid out (66 x 136, 17 cpi, Epson, left margin 8): the job is opened, not closed.
void montaRelacaoDeRPA(print::TextJob &job, const RelacaoDeRPA &r);

class TForm_RelatorioDeRPA : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeRPA(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Relatorio, *ClientDataSet_Filial;
    QComboBox *ComboBox_Filial, *ComboBox_Ordem;
    QLineEdit *Edit_Titular;
    QDateEdit *DateTimePicker_Inicial, *DateTimePicker_Final;
    QCheckBox *CheckBox_NovaPagina;
    QPushButton *BitBtn_Imprimir;

    // False when nothing was found (the warning given).
    bool SelecionaRelacaoDeRPA();
    void ImprimeRelacaoDeRPA();
    void Imprimir();
    int vezesQueAbriu() const { return m_aberturas; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca;
    shell::PainelDePesquisa *m_painel;
    QStringList m_ultima;
    int m_aberturas = 0;
};

} // namespace cv::contracts::rpa
