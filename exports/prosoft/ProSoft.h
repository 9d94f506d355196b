#pragma once
// "Integração Contabilidade ProSoft": the client file (a line per payer of the period's printed
// and cancelled bills of every branch, one per commercial contact) and the movement file (a "CTR"
// line per bill of the chosen branch with its first invoice, a "*CT" line per further invoice);
// and the two printouts that check them, the ICMS report of the file and the freight report by
// pickup city, which also let the screen run again. A toolbar screen of the export frame opened
// by the menu right Form_ContabilProSoft; it only reads.
#include "exports/frame/TelaDeExportacao.h"

#include <QDate>
#include <QDateTime>

namespace cv::print { class TextJob; }

namespace cv::exports::prosoft {

struct ConhecimentoProSoft {
    double valorDaNota = 0;   // the bill's own invoices' value
    QString filialLancamento, controle, serie, conhecimento, classeCfop, cfop, cifFob, situacao;
    QString cnpjRemetente, razaoRemetente, ufRem, inscricaoRem, cnpjDestinatario, razaoDestinatario, ufDes, inscricaoDes;
    QDateTime emissao;
    double freteTotal = 0, base = 0, aliquota = 0, freteIcms = 0;
};
struct NotaProSoft {
    QString notaFiscal, serie;
    double valor = 0;
};
struct ClienteProSoft {
    QString cnpj, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cep, cidade, uf, contato, inscricao;
    QString fantasia;
    QDate cadastro;
};

// The two screens' layouts: the first (client line 222, "CTR" 737) and the second ("TRC" 603,
// "CTR" 1054, the bill's invoices' value, base and ICMS in their own fields).
enum class LayoutProSoft { Primeiro, Segundo };

// The lines, each of its width; "*CT" is 568 on both. `fator` scales every amount (not the
// rate). An invoice number of more than six digits keeps its last six.
QString linhaDoCliente(const ClienteProSoft &c);
// `email` and `site`: the installation firm's addresses, blank when not set.
QString linhaDoClienteTrc(const ClienteProSoft &c, const QString &email, const QString &site);
QString linhaDoConhecimento(const ConhecimentoProSoft &b, const NotaProSoft *primeira, const QString &observacao, double fator,
                            LayoutProSoft layout = LayoutProSoft::Primeiro);
QString linhaDaNota(const ConhecimentoProSoft &b, const NotaProSoft &n, double fator, LayoutProSoft layout = LayoutProSoft::Primeiro);

// What the printouts' header shows of the session and the server.
struct CabecalhoProSoft {
    QString dataHora, filial, sigla, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep, cnpjEmpresa;
    QDate inicio, fim;
};
struct CidadeProSoft {
    QString cidade, uf;
    double frete = 0;
};
// The ICMS report of the file: the bills from line 11 to 60, the period's totals, the summary by
// CFOP and rate (the pairs of the branch's "UNI" bills) and the totals again. The period totals
// in centavos come back (accounting value, base, ICMS, other value).
std::array<qint64, 4> imprimeIcmsDoArquivo(print::TextJob &job, const CabecalhoProSoft &c, const QList<ConhecimentoProSoft> &bills,
                                           const QList<std::tuple<QString, QString, double>> &pares, double fator);
// The freight by pickup city: the out-of-state freight on line 11, the cities from line 12, and
// the total of the city lines.
qint64 imprimeFretePorCidade(print::TextJob &job, const CabecalhoProSoft &c, const QList<CidadeProSoft> &cidades, double fator);

// The rows of a bill selection with the columns of ConhecimentosProSoft, as the ICMS report reads them.
QList<ConhecimentoProSoft> conhecimentosDoDataSet(data::ClientDataSet &c);
// The printouts' header: the session's branch and installation, the server's moment on `b`.
CabecalhoProSoft cabecalhoDosRelatorios(remote::ConnectionBroker *b, const QDate &inicio, const QDate &fim);
// The two printouts as the accounting screens give them: the ICMS report of `bills`, summed into
// the CFOP and rate pairs of `filialDoResumo`'s "UNI" bills, and the freight of `filial`'s "UNI"
// bills by pickup city; each read on `ds`. Printed, they let the screen run again.
void imprimeRelatorioDeIcms(frame::TelaDeExportacao &tela, data::ClientDataSet &ds, const QList<ConhecimentoProSoft> &bills,
                            const QString &filialDoResumo, double fator);
void imprimeRelatorioParaContabilidade(frame::TelaDeExportacao &tela, data::ClientDataSet &ds, const QString &filial, double fator);

class TForm_ContabilProSoft : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ContabilProSoft(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});

    data::ClientDataSet *ClientDataSet_Conhecimento, *ClientDataSet_Cliente, *ClientDataSet_NotaFiscal, *ClientDataSet_ConhecimentoObs,
        *ClientDataSet_Resumo, *ClientDataSet_RelatorioParaContabilidade;

    void gera() override;
    void dxBarButton_RelatorioClick();
    void dxBarButton_RelatorioParaContabilidadeClick();

protected:
    TForm_ContabilProSoft(LayoutProSoft layout, remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje);

private:
    double fator() const;
    // The branches of the movement file and the bills of the ICMS report, of the summary and of
    // the cities: the chosen one on the first screen; "01", then the session's, on the second.
    QString filialDosConhecimentos() const;
    QString filialDaSessaoOuEscolhida() const;
    data::Params periodoDa(const QString &filial, const char *nomeDaFilial, const char *inicio, const char *fim) const;
    LayoutProSoft m_layout;
};

// "Integração Contabilidade ProSoft 2": branch "01"'s bills always, the longer lines, the
// installation firm's e-mail and web-site addresses in the client line.
class TForm_ContabilProSoft2 : public TForm_ContabilProSoft {
    Q_OBJECT
public:
    explicit TForm_ContabilProSoft2(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
};

void registraTelasProSoft();

}  // namespace cv::exports::prosoft
