#pragma once
// A client's movement as page reports ("Relatório de Movimento de Cliente"): the bills of one
// client in one role, filtered by branch, series and the state of their occurrences, read from
// the server's GetMovimentoCliente and laid out in one of three band models: the freight columns
// by destination branch (or only its totals), the occurrences with days late, or one list with
// ICMS.

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "reports/movimento/MovimentoDeCliente.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDateTime>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

inline const char *const ModelosDoMovimento[] = {"Analítico (P Cubado e F Valor)", "Analítico (Com Ocorrência)", "Resumido por Filial",
                                                 "Analítico (Icms + F Valor)"};

// The choices the models print, copied from the screen.
struct EscolhasDoMovimentoNovo {
    int modelo = 0;
    QString movimento = QStringLiteral("REMETENTE");
    QString relacao;                        // the report number
    ClienteDoMovimento cliente;
    QDate inicio, fim;
    QString serie;                          // the checked series without parentheses; empty: not shown
    QString filialFiltro = QStringLiteral("TODAS FILIAIS");
    bool semFrete = false, icms = false, parceria = false, opcao = false;
};

// The checked series as GetMovimentoCliente takes them: one row each.
data::DataPacket seriesDoMovimento(const QStringList &series);

// The report variables that depend on a row: the other party of the bill by the client's role
// (for the payer: the sender unless the payer is the sender, then the consignee).
QString contraparteDoMovimento(const print::RowSource &r, const QString &movimento, bool comCnpj);
QString destinoDoMovimento(const print::RowSource &r, const QString &movimento, bool comUf);
QString ufDoMovimento(const print::RowSource &r, const QString &movimento);
// A date of the row, " - " when empty.
QString dataDoMovimento(const QVariant &v);

// The model of `e.modelo` over `linhas` (both kept while the report lives): models 0 and 2 the
// landscape freight report (2 keeps branch totals and the summary), 1 the occurrences, 3 the list
// with ICMS.
class ModeloDoMovimento {
public:
    ModeloDoMovimento(const data::DataPacket &linhas, const EscolhasDoMovimentoNovo &e, const QDateTime &agora);
    ~ModeloDoMovimento();
    print::Report relatorio;

private:
    void cabecalho(const QStringList &colunas);
    data::DataPacket m_linhas;
    EscolhasDoMovimentoNovo m_e;
    std::unique_ptr<print::PacketRowSource> m_fonte;
    // sums of the branch [0] and the whole report [1]; the count in the last place
    double m_somas[2][11] = {};
    QString m_filialDaSoma;   // "02 - CPS" of the rows the branch sums hold
};

class TForm_RelatorioMovimentoDeClienteNovo : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioMovimentoDeClienteNovo(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                                   QWidget *parent = nullptr);
    ~TForm_RelatorioMovimentoDeClienteNovo() override;

    QDateEdit *DateTimePicker_Inicial, *DateTimePicker_Final;
    QRadioButton *RadioButton_Emissao, *RadioButton_Cadastro;
    QLineEdit *Edit_Cnpj, *Edit_RazaoSocial;
    QPushButton *SpeedButton1;
    QComboBox *ComboBox_Movimento, *ComboBox_Filial, *ComboBox_Filtro, *ComboBox_Ordem, *ComboBox_Modelo;
    QListWidget *CheckListBox_Serie;
    QCheckBox *CheckBox_Todas, *CheckBox_MostraSerie;
    QCheckBox *CheckBox_Parceria, *CheckBox_Icms, *CheckBox_SemFrete, *CheckBox_BaseCnpj, *CheckBox_Opcao;

    // The client look-up ("FANTASIA", "", "Consulta de Clientes") -> CNPJ; tests replace it.
    std::function<QString()> consultaCliente;
    void carregaCliente(const QString &cnpj);
    void CarregaSeriesDoCliente();
    void Imprimir() override;
    // The arguments of the last call, the report number and the model prepared (tests, the preview).
    QVariantList argumentos() const { return m_argumentos; }
    QString numeroDoRelatorio() const { return m_numero; }
    const ModeloDoMovimento *ultimoModelo() const { return m_modelo.get(); }
    // Whether the preview is shown (tests turn it off and read the prepared pages).
    bool mostraPreview = true;

private:
    void modeloEscolhido();
    remote::ConnectionBroker *m_licenca, *m_operacional;
    ClienteDoMovimento m_cliente;
    QVariantList m_argumentos;
    QString m_numero;
    std::unique_ptr<ModeloDoMovimento> m_modelo;
};

} // namespace cv::reports
