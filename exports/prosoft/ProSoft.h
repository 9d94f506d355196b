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
};

// The lines, each of its width: 222, 737 and 568. `fator` scales every amount (not the rate).
// An invoice number of more than six digits keeps its last six.
QString linhaDoCliente(const ClienteProSoft &c);
QString linhaDoConhecimento(const ConhecimentoProSoft &b, const NotaProSoft *primeira, const QString &observacao, double fator);
QString linhaDaNota(const ConhecimentoProSoft &b, const NotaProSoft &n, double fator);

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

class TForm_ContabilProSoft : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ContabilProSoft(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});

    data::ClientDataSet *ClientDataSet_Conhecimento, *ClientDataSet_Cliente, *ClientDataSet_NotaFiscal, *ClientDataSet_ConhecimentoObs,
        *ClientDataSet_Resumo, *ClientDataSet_RelatorioParaContabilidade;

    void gera() override;
    void dxBarButton_RelatorioClick();
    void dxBarButton_RelatorioParaContabilidadeClick();

private:
    QList<ConhecimentoProSoft> conhecimentos();
    CabecalhoProSoft cabecalho();
    double fator() const;
};

void registraTelasProSoft();

}  // namespace cv::exports::prosoft
