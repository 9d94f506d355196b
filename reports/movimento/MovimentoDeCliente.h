#pragma once
// A client's movement on the text printer ("Relatório de Movimento de Cliente"): the bills of one
// client in one role over a period, by destination branch with subtotals, the grand total and the
// freight indicators, on 160 columns at 20 cpi; or, instead of printed, saved as text and mailed
// to the client's contacts through the branch's "RELATORIO" account on the server.

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace cv::invoices { class PainelDeEmail; }
namespace cv::shell { struct GradeExportada; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

class FonteDoRelatorio;

struct ClienteDoMovimento {
    QString cnpj, razaoSocial, tipoDeEndereco, endereco, numero, cidade, uf;
};
ClienteDoMovimento clienteDoMovimento(const data::DataPacket &linha);

struct EscolhasDoMovimento {
    QString movimento = QStringLiteral("REMETENTE");   // the client's role
    QDate inicio, fim;
    bool sintetico = false;
    bool semFrete = false;
    bool email = false;   // the pages are mailed: no indicators (unless the form prints them always)
    QString nomeDaContraparte;   // one recipient chosen: his name on every row
};

// Where each report of a client's movement lays its columns; the default is the text report's,
// formaDoMovimentoGestrova() the installation's variant (wider weights, no forecast date, "OC"
// for any occurrence, the indicators also when mailed).
struct FormaDoMovimento {
    struct Campo {
        int coluna;
        const char *mascara;
    };
    const char *titulos = "REMETENTE/DESTINATARIO       CIDADE           CTRC     VOL(S)      PESO  P.CUBADO     VLR NOTA  VLR FRETE  "
                          "N.FISCAL  EMISSAO     PREVISAO    ENTREGA     OC  C/F";
    int paginaAte = 160;
    Campo peso{64, "###0.000"}, cubado{74, "###0.000"}, valor{85, "###,##0.00"}, frete{96, "###,##0.00"};
    int notas = 108, emissao = 118, previsao = 130, entrega = 142;   // previsao 0: not printed
    Campo somaPeso{63, "####0.000"}, somaCubado{74, "####0.000"}, somaValor{82, "##,###,##0.00"}, somaFrete{96, "###,##0.00"};
    Campo totalPeso{63, "###0.000"}, totalCubado{74, "###0.000"};
    bool ocorrenciaQualquer = false;   // else "OC" for a latest code other than the first one
    bool indicadoresSempre = false;
};
const FormaDoMovimento &formaDoMovimento();
const FormaDoMovimento &formaDoMovimentoGestrova();

// Each bill's invoice numbers ("FilialLancamento|Controle" -> numbers in order), from the
// statement of the bills' invoices.
using NotasDoMovimento = QHash<QString, QStringList>;
NotasDoMovimento agrupaNotasDoMovimento(const data::DataPacket &notas);

print::TextSettings folhaDoMovimentoDeCliente(bool email);
// Lays the pages of `linhas` (by destination branch) into the opened `job`.
void imprimeMovimentoDeCliente(print::TextJob &job, const data::DataPacket &linhas, const NotasDoMovimento &notas,
                               const ClienteDoMovimento &cliente, const EscolhasDoMovimento &e,
                               const std::function<QDateTime()> &dataHora, const std::function<void()> &passo = {},
                               const FormaDoMovimento &forma = formaDoMovimento());
// "MovimentoDoClienteCNPJ_" + the CNPJ's digits + ".TXT": one file per client, overwritten.
QString arquivoDoMovimentoDeCliente(const QString &cnpj);
// The variant's file: "Movimento do Cliente - " + the client's name + ".txt".
QString arquivoDoMovimentoDeClienteGestrova(const QString &razaoSocial);

// The installation's spreadsheet of the movement: the caption, then the statement's field names as
// column titles and one row per invoice, each cell as the screen shows the value.
shell::GradeExportada gradeDoMovimento(const data::DataPacket &linhas, const QString &titulo);

class TForm_RelatorioMovimentoDeCliente : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioMovimentoDeCliente(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_RelatorioMovimentoDeCliente() override;

    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QRadioButton *RadioButton_Emissao, *RadioButton_Cadastro;
    QLineEdit *Edit_Cnpj, *Edit_RazaoSocial;
    QPushButton *SpeedButton1;
    QComboBox *ComboBox_Tipo, *ComboBox_Ordem;
    QListWidget *CheckListBox_Serie;
    QCheckBox *CheckBox_Sintetico, *CheckBox_SemFrete, *CheckBox_BaseCnpj;
    invoices::PainelDeEmail *Email;
    QProgressBar *ProgressBar;
    // the variant's recipient ("Destinatario"); hidden on the text report
    QCheckBox *CheckBox_Destinatario;
    QLineEdit *Edit_CnpjDestinatario, *Edit_RazaoSocialDestinatario;
    QPushButton *SpeedButton_Destinatario;

    // The client look-up ("FANTASIA", "", "Consulta de Clientes") -> CNPJ; tests replace it.
    std::function<QString()> consultaCliente;
    void SpeedButton1Click();
    // Reads the client of `cnpj` and refreshes the series.
    void carregaCliente(const QString &cnpj);
    // The variant's recipient of `cnpj`.
    void carregaDestinatario(const QString &cnpj);
    void Imprimir() override;
    // The number the last report took from the counter.
    QString numeroDoRelatorio() const { return m_numero; }
    // The file the last mailed report was saved to.
    QString arquivoEnviado() const { return m_arquivo; }
    // Where the installation's spreadsheet goes (SaveDialog_Excel; empty cancels); tests replace it.
    std::function<QString()> escolheArquivoDaPlanilha;
    // The spreadsheet the last report wrote.
    QString planilhaGravada() const { return m_planilha; }
    FonteDoRelatorio &fonte() { return *m_fonte; }

protected:
    // The installation's variant: emission date only, a recipient filter, printed and then mailed.
    TForm_RelatorioMovimentoDeCliente(const QString &form, bool gestrova, remote::ConnectionBroker *licenca, QWidget *parent);

private:
    void monta();
    void atualizaSeries();
    QStringList series() const;
    void geraPlanilha(const QVariantMap &opcoes);
    remote::ConnectionBroker *m_broker;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
    bool m_gestrova = false;
    ClienteDoMovimento m_cliente, m_destinatario;
    NotasDoMovimento m_notas;
    int m_preparacoesDasNotas = -1;
    QString m_numero, m_arquivo, m_planilha;
};

// "Relatório de Movimento de Cliente" of the installation that asked for it: the same selection with
// one recipient to keep to, its own columns, the indicators always, printed and then mailed as
// "Movimento do Cliente - <name>.txt".
class TForm_RelatorioMovimentoDeClienteGestrova : public TForm_RelatorioMovimentoDeCliente {
    Q_OBJECT
public:
    explicit TForm_RelatorioMovimentoDeClienteGestrova(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::reports
