#pragma once
// What the represented firms ship: "Embarques Representante/Representadas"
// (TForm_Conhecimento_Representante, menu row Form_Conhecimento_Representante), the bills of
// one representative or of all with their invoices in a Letter page report
// (TForm_Conhecimento_Representante_Relatorio), and "Ranking dos Representates"
// (TForm_Representate_Ranking, Form_Representate_Ranking), the representatives by freight on the
// text engine. Both read through DataSetProvider_Geral of the commercial server with the
// attribution rule of Consultas.h; the period's last day counts whole.

#include "platform/print/PageModel.h"
#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { class PainelDePesquisa; }
namespace cv::ui { class MaskEdit; }

namespace cv::sales {

inline constexpr auto MsgSemMovimentoNoPeriodo = "Não há Movimento para o Período Informado...";
inline constexpr auto MsgSemMovimentoNosDados = "Não há Movimento para os Dados Informado...";
inline constexpr auto MsgSelecioneUmCliente = "É preciso selecionar um Cliente para Imprimri o Relatório";
inline constexpr auto MsgClienteNaoCadastrado = "Cliente não Cadastrado...";

// ---- the ranking
struct LinhaDoRanking {
    QString cnpj, razaoSocial;
    double frete = 0;
    int conhecimentos = 0;
    QString percentual;   // five characters, as the column keeps it
};
// Each row's share of the total, "0.00" in five characters (a whole share loses its last
// decimal); 0 when the total is 0.
void calculaPercentuais(QList<LinhaDoRanking> &linhas);
print::TextSettings configuracaoDoRanking();
// 54 rows a page from line 7, the closing lines after the last.
void imprimeRanking(print::TextJob &job, const QList<LinhaDoRanking> &linhas, const QDate &inicio, const QDate &fim, const QDate &hoje);

class TForm_Representate_Ranking : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_Representate_Ranking(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Ranking;
    shell::PainelDePesquisa *painel;
    // The rows of the period, shares computed; empty once the empty result was said.
    QList<LinhaDoRanking> Linhas();
    void Imprimir() override;

private:
    remote::ConnectionBroker *m_comercial;
};

// ---- the shipments
struct NotaDoEmbarque {
    QString notaFiscal;
    int volumes = 0;
    double peso = 0, valorDaNota = 0;
};
struct EmbarqueDoRepresentante {
    QString cnpj, representante, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep;
    QString conhecimento, remetente, destinatario, ocorrencia;
    QDateTime emissao, entrega;
    QList<NotaDoEmbarque> notas;
};
struct OpcoesDosEmbarques {
    QDate inicio, fim;
    bool imprimeEntrega = true;
    QString foneDaFilial;
    QDateTime agora;
};
// One group per representative, each on a new page, its header only there.
print::PageDocument paginasDosEmbarques(const QList<EmbarqueDoRepresentante> &embarques, const OpcoesDosEmbarques &o);

class TForm_Conhecimento_Representante_Relatorio : public QObject {
    Q_OBJECT
public:
    TForm_Conhecimento_Representante_Relatorio(remote::ConnectionBroker *comercial, data::ClientDataSet *embarques, QObject *parent = nullptr);
    // The bills with their invoices and occurrences, read bill by bill.
    QList<EmbarqueDoRepresentante> Embarques() const;

private:
    remote::ConnectionBroker *m_comercial;
    data::ClientDataSet *m_embarques;
};

class TForm_Conhecimento_Representante : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_Conhecimento_Representante(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Cliente, *ClientDataSet_Embarques;
    shell::PainelDePesquisa *painel;
    QCheckBox *CheckBox_DataDeEntrega;
    QRadioButton *RadioButton_PorCliente, *RadioButton_Todos;
    QComboBox *ComboBox_TipoDePesquisa;
    ui::MaskEdit *Edit_Cliente;
    QTableView *DBGrid_Cliente;
    QWidget *Panel_Cliente;

    void TipoDePesquisaChange();
    void RelatorioChange();
    // Leaving the search text: the clients of its kind.
    void PesquisaCliente();
    std::optional<print::PageDocument> MontaRelatorio() override;

private:
    remote::ConnectionBroker *m_comercial;
};

void registraRelatoriosDeRepresentantes();

} // namespace cv::sales
