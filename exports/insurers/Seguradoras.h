#pragma once
// The cargo insurers' declaration files: SulAmérica's listing of the invoices carried on trips and
// delivery lists for senders with their own insurance, the one-line records of Allianz, Mapfre and
// Porto Seguro per printed bill, and Porto Seguro's newer pair of lines "E" and "A" per bill. Five
// panel screens of the export frame; each only reads. The records are built here without a widget
// so the tests hold them to their positions.
#include "exports/frame/TelaDeExportacao.h"

#include <QDate>

#include <functional>

class QDoubleSpinBox;
class QLabel;

namespace cv::exports::seguradoras {

// An invoice of the SulAmérica listing, with its trip's or list's date.
struct NotaSulamerica {
    QString notaFiscal, tipoDeProduto, embalagem, cidadeDestino, ufDestino;
    QDate data;
    double valor = 0;
};
QString cabecalhoSulamerica();
QString linhaSulamerica(const NotaSulamerica &n, const QString &cidadeDaFilial, const QString &ufDaFilial);
// The branch's own city, compared trimmed and exact: any other spelling is the interior.
bool naCapital(const QString &cidadeDestino, const QString &cidadeDaFilial);
struct TotaisSulamerica {
    double capital = 0, interior = 0;
};
// The closing lines after the last invoice: the rule, the three sums, the rule.
QStringList rodapeSulamerica(const TotaisSulamerica &t);

// A bill as the one-line records read it.
struct ConhecimentoSegurado {
    QString serie, conhecimento, placa, ufColeta, ufEntrega, cnpjRemetente, ufRedespacho, ufDestinatario;
    QDate emissao;
    double valorDaNota = 0;
};
// The ten positions of the goods' value of Allianz and Mapfre: "###,##0.00" right-aligned, "0,00"
// for none; too long for them, without thousands points; still too long, the run stops naming the
// bill rather than shift the fields after it.
QString valorEmDez(const ConhecimentoSegurado &b);
QString registroAllianz(const ConhecimentoSegurado &b);
QString registroMapfre(const ConhecimentoSegurado &b);
QString registroPortoSeguro(const ConhecimentoSegurado &b, const QString &cnpjDaEmpresa);

// What the newer Porto Seguro lines take of the session and of the installation.
struct OrigemPortoSeguro {
    QString cnpjDaFilialEscolhida;   // digits
    QString ufDaSessao, cnpjDaSessao;
    // the installation's own code per series with the insurer (empty: no code in "A"), and the
    // shippers whose goods are declared at one centavo
    QString codigoUni, codigoNfst, codigoNf;
    QStringList remetentesDeUmCentavo;
};
QString linhaEPortoSeguro(const ConhecimentoSegurado &b, const OrigemPortoSeguro &o);
QString linhaAPortoSeguro(const ConhecimentoSegurado &b, const OrigemPortoSeguro &o);
// The installation's codes as the newer file needs them; a firm whose code is not set stops the
// run naming the key.
OrigemPortoSeguro codigosDaInstalacao(const QString &nomeDaInstalacao, const std::function<QString(const char *)> &dado);

// The base of the five screens: the read-only file edit with its ".TXT", the count after "Qtde de
// NF", the selection under "Aguarde! Pesquisando Conhecimentos...".
class TelaDeSeguradora : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    TelaDeSeguradora(frame::DeclaracaoDaExportacao d, remote::ConnectionBroker *operacional, QWidget *parent);
    data::ClientDataSet *ClientDataSet_Conhecimento;

protected:
    // One pass over the bills of `sql`, each giving its lines; the final message names `arquivo`.
    void geraPorConhecimento(const char *sql, const data::Params &params, const std::function<QString()> &arquivo,
                             const std::function<QStringList(const ConhecimentoSegurado &)> &linhas);
    // The link to the insurer's upload site, shown only when the installation has an address for it.
    void linkDoSite(const QString &legenda, const char *chave);
    QLabel *m_link = nullptr;
    // the Porto Seguro screens name the folder in their closing message
    bool linkDoSiteAtivo = false;
};

class TForm_SeguroSulamerica : public TelaDeSeguradora {
    Q_OBJECT
public:
    explicit TForm_SeguroSulamerica(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    QDoubleSpinBox *CurrencyEdit_NaoAverbarMaior;
    void gera() override;
};

class TForm_SeguroAllianz : public TelaDeSeguradora {
    Q_OBJECT
public:
    explicit TForm_SeguroAllianz(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    void gera() override;
};

class TForm_SeguroMapfre : public TelaDeSeguradora {
    Q_OBJECT
public:
    explicit TForm_SeguroMapfre(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    void gera() override;
};

class TForm_PortoSeguro : public TelaDeSeguradora {
    Q_OBJECT
public:
    explicit TForm_PortoSeguro(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    QLabel *LinkLabel_Site = nullptr;
    void gera() override;
};

class TForm_PortoSeguroNovo : public TelaDeSeguradora {
    Q_OBJECT
public:
    explicit TForm_PortoSeguroNovo(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    QLabel *LinkLabel_Site = nullptr;
    void gera() override;
};

void registraTelasDasSeguradoras();

}  // namespace cv::exports::seguradoras
