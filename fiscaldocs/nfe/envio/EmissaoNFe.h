#pragma once
// The carrier's own NF-e on its way to the tax authority: the document built from the layout
// datasets (3.10, or 2.00 where a branch keeps it) and checked by the validation rules, its
// access key proved against its own fields before it is signed, the batch, the requests of the
// authorisation, receipt, situation, voiding and event services, and the answers read back.
// Everything here is plain text in and out; the application server holds the certificate and
// talks to the authority through ClienteSefazNFe.
#include "fiscaldocs/nfe/base/ServidoresNFe.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace cv::os { class IniFile; }

namespace cv::fiscal::nfe {

struct ParteDaNFe {
    QString cnpj, nome, inscricao, logradouro, numero, bairro, codigoMunicipio, municipio, uf, cep, fone;
};

struct ItemDaNFe {
    QString codigo, descricao, ncm, cfop, unidade;
    double quantidade = 0, valorUnitario = 0, total = 0, aliquotaIcms = 0, icms = 0;
};

struct NFeDeSaida {
    QString versao = QStringLiteral("3.10");   // "3.10" or "2.00"
    QString serie, numero, cNF;                 // cNF: eight digits the server drew once
    QDateTime emissao;                          // the server's clock; written in Brasília time
    QString naturezaDaOperacao = QStringLiteral("VENDA");
    QString tpAmb = QStringLiteral("2");        // "1" production, "2" homologation
    QString crt = QStringLiteral("3");
    ParteDaNFe emitente, destinatario;
    QList<ItemDaNFe> itens;
    QString modFrete = QStringLiteral("9");
    QString informacoes;                        // infCpl
};

struct NFeMontada {
    QString xml;     // <NFe> with its infNFe, not signed
    QString chave;
    QString erro;    // a rule's "[code]: ..." text, or a fault of the build; xml then empty
};

// Builds one NF-e; a rule that fails stops this document only, with its code and message.
NFeMontada montaNFe(const NFeDeSaida &nota);

// The key made from the NF-e's own fields (cUF, dhEmi/dEmi, emitter CNPJ, mod, serie, nNF,
// tpEmis, cNF); empty when a field is missing or not of its form.
QString chaveDosCampos(const QString &xmlDaNFe);
// Empty when the infNFe Id is "NFe" + the key of its fields and cDV its last digit; else why not.
QString recusaDaChave(const QString &xmlDaNFe);

// The largest batch the authority takes.
inline constexpr int MaximoDoLoteNFe = 50;

QString loteDeNFe(const QStringList &assinadas, const QString &versao, const QString &idLote);

enum class ServicoNFe { Autorizacao, RetAutorizacao, ConsultaProtocolo, Inutilizacao, RecepcaoEvento };
struct DefinicaoDoServico {
    QString chaveNoIni;    // the key of the state's section in nfeServidoresHom.ini / Prod
    QString namespaceWsdl, acao, resultado;
};
DefinicaoDoServico definicaoDoServico(ServicoNFe servico, const QString &versao);
QString envelopeNFe(ServicoNFe servico, const QString &corpo, const QString &versao, const QString &cUF);

QString pedidoDoRecibo(const QString &recibo, const QString &versao, const QString &tpAmb);
QString pedidoDeSituacao(const QString &chave, const QString &versao, const QString &tpAmb);
// Unsigned inutNFe; its infInut Id is "ID" + cUF + ano + CNPJ + mod + serie + nNFIni + nNFFin.
QString pedidoDeInutilizacao(const QString &versao, const QString &tpAmb, const QString &cUF, int ano, const QString &cnpj,
                             const QString &serie, qint64 inicio, qint64 fim, const QString &justificativa, QString *id);
// An unsigned event of layout 1.00: 110111 cancellation (detalhe: protocol and justification),
// 110110 correction letter (detalhe: the correction).
QString eventoNFe(const QString &tipo, const QString &chave, const QString &cnpj, const QString &tpAmb, const QDateTime &quando,
                  int sequencia, const QString &protocoloOuCorrecao, const QString &justificativa, QString *id);
QString loteDeEventos(const QString &eventoAssinado, const QString &idLote);

// The signed NF-e and its protocol as the distributed file.
QString nfeProc(const QString &nfeAssinada, const QString &protNFe, const QString &versao);
// The signed event and the authority's retEvento as the distributed file.
QString procEventoNFe(const QString &eventoAssinado, const QString &retEvento);

struct ProtocoloDaNFe {
    QString chave, cStat, xMotivo, nProt, dhRecbto, markup;
};
struct RespostaDaSefazNFe {
    bool lida = false;   // the answer was XML holding the expected element
    QString cStat, xMotivo, nRec, nProt, dhRecbto, chave;
    QList<ProtocoloDaNFe> protocolos;   // receipt and situation answers
    QString markup;                     // the retEvento / infInut answered, for the files
};
RespostaDaSefazNFe leRetornoDoLote(const QString &retorno);     // retEnviNFe
RespostaDaSefazNFe leRetornoDoRecibo(const QString &retorno);   // retConsReciNFe
RespostaDaSefazNFe leSituacao(const QString &retorno);          // retConsSitNFe
RespostaDaSefazNFe leRetornoDoEvento(const QString &retorno);   // retEnvEvento: its first retEvento
RespostaDaSefazNFe leInutilizacao(const QString &retorno);      // retInutNFe

// The authority's situation codes the invoice keeps.
bool ehAutorizada(const QString &cStat);    // 100
bool ehDenegada(const QString &cStat);      // 110, 301, 302
bool ehCancelada(const QString &cStat);     // 101, 135, 155 of a cancellation
bool ehRejeicao(const QString &cStat);      // any other code from 200

// Signs and sends with the branch's certificate, to the addresses of its state in the server
// list: only https addresses listed there, the authority's server checked against the
// installation's trusted roots by the SOAP client. Throws EfdException with the reason.
class ClienteSefazNFe
{
public:
    ClienteSefazNFe(const QString &arquivoCertificado, const QString &pin, const QString &arquivoServidores, const QString &uf);
    ~ClienteSefazNFe();
    ClienteSefazNFe(const ClienteSefazNFe &) = delete;
    ClienteSefazNFe &operator=(const ClienteSefazNFe &) = delete;

    QString assinar(const QString &xml, const QString &id, const QString &elemento);
    QString enviar(ServicoNFe servico, const QString &corpo, const QString &versao);
    // The trusted roots the authority's server is checked against; empty: the installation's.
    void setRaizesConfiaveis(const QString &arquivo) { m_assinador.ArquivoCAsConfiaveis = arquivo; }
    QString cUF() const { return m_cUF; }

private:
    TfdAssinadorNFe m_assinador;
    std::unique_ptr<cv::os::IniFile> m_servidores;
    QString m_uf, m_cUF;
};

}  // namespace cv::fiscal::nfe
