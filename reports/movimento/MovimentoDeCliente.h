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
    bool email = false;   // the pages are mailed: no indicators
};

// Each bill's invoice numbers ("FilialLancamento|Controle" -> numbers in order), from the
// statement of the bills' invoices.
using NotasDoMovimento = QHash<QString, QStringList>;
NotasDoMovimento agrupaNotasDoMovimento(const data::DataPacket &notas);

print::TextSettings folhaDoMovimentoDeCliente(bool email);
// Lays the pages of `linhas` (by destination branch) into the opened `job`.
void imprimeMovimentoDeCliente(print::TextJob &job, const data::DataPacket &linhas, const NotasDoMovimento &notas,
                               const ClienteDoMovimento &cliente, const EscolhasDoMovimento &e,
                               const std::function<QDateTime()> &dataHora, const std::function<void()> &passo = {});
// "MovimentoDoClienteCNPJ_" + the CNPJ's digits + ".TXT": one file per client, overwritten.
QString arquivoDoMovimentoDeCliente(const QString &cnpj);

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

    // The client look-up ("FANTASIA", "", "Consulta de Clientes") -> CNPJ; tests replace it.
    std::function<QString()> consultaCliente;
    void SpeedButton1Click();
    // Reads the client of `cnpj` and refreshes the series.
    void carregaCliente(const QString &cnpj);
    void Imprimir() override;
    // The number the last report took from the counter.
    QString numeroDoRelatorio() const { return m_numero; }
    // The file the last mailed report was saved to.
    QString arquivoEnviado() const { return m_arquivo; }
    FonteDoRelatorio &fonte() { return *m_fonte; }

private:
    void atualizaSeries();
    QStringList series() const;
    remote::ConnectionBroker *m_broker;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
    ClienteDoMovimento m_cliente;
    NotasDoMovimento m_notas;
    int m_preparacoesDasNotas = -1;
    QString m_numero, m_arquivo;
};

} // namespace cv::reports
