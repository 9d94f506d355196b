#pragma once
// The CONEMB files without a widget: the bills of lading carried for a client, with their
// freight components, taxes and invoices. The bill record ("322", 4.0's "422") of every version
// shares its fields up to position 232, and 3.0A, 3.1 and MANEMB their forty invoice slots to
// 672; what differs (the bill's series, the invoice slots' series, the fields 141 to 185,
// position 201, the tail, 4.0's ten slots with their loading lists) is each version's table of
// variants. The trailer's
// sum is fixed point, so a file of thousands of bills adds to the cent. A value longer than its
// field refuses the whole file before anything is written, naming the bill, the record and the
// field, as the OCOREN files do.
#include "edi/export/Ocoren.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace cv::edi::exporta {

struct NotaDoConhecimento {
    QString serieDaNota, notaFiscal;
    QString romaneio;   // 4.0: the loading list the shipper's NOTFIS gave the invoice
};

// A bill as the selections read it, with its invoices in the order read.
struct ConhecimentoConemb {
    QString servico, filialLancamento, controle, filialOrigem, cnpjConsignatario, cnpjRemetente, cnpjResponsavelPeloFrete;
    QString serieDoConhecimento, conhecimento, cifFob, classeCfop, cfop;
    QDate dataDeEmissao;   // invalid: the bill has none
    double peso = 0, freteTotal = 0, freteBaseDeCalculo = 0, freteAliquotaIcms = 0, freteIcms = 0, fretePeso = 0, freteValor = 0,
           freteCat = 0, freteDespacho = 0, freteGris = 0, fretePedagio = 0;
    QList<NotaDoConhecimento> notas;
    QString dacte, numeroDoProtocolo;   // read only where a variant needs them
    // "FilialLancamento;Controle", as ConfirmaArquivoEdi names a bill
    QString chave() const { return filialLancamento.trimmed() + u';' + controle.trimmed(); }
};

struct ContextoConemb : ContextoOcoren {
    bool revisada = true;   // 3.1: "Versão Revisada 2002"
    QString faturaFinal;
};

// Whether a variant of the installation or the client's shipper reads the bill's CT-e key.
bool conemb31PrecisaDaChave(const ContextoConemb &ctx, const ClienteEdi &cliente);

// The proposed name (3.1: ".TXT" is always appended to the chosen one).
QString nomePropostoConemb31(const ContextoConemb &ctx, const ClienteEdi &cliente);
// "CON31" + ddmm + characters 2 to 4 of the file's number plus one.
QString intercambioConemb31(const ContextoConemb &ctx);

// The bills in the order given; `chaves` are the bills written.
ArquivoEdi escreveConemb31(const ContextoConemb &ctx, const ClienteEdi &cliente, const QList<ConhecimentoConemb> &conhecimentos);

// MANEMB 3.1: the bills of one trip manifest, each with its recipient, in the order read. Nothing
// is numbered or flagged: the same manifest may be written again.
struct DestinatarioManemb {
    QString razaoSocial, cnpj, inscricao, tipoDeEndereco, endereco, numero, bairro, cidade, cep, uf, contato;
};
struct LinhaDoManemb {
    ConhecimentoConemb conhecimento;
    DestinatarioManemb destinatario;
};
// "MAN31" + ddmm + characters 2 to 4 of the client's stored counter plus one; the proposed name
// "MAN31" + ddmmhhmm + the file's number (the counter plus one).
QString intercambioManemb31(const ContextoConemb &ctx, const ClienteEdi &cliente);
QString nomePropostoManemb31(const ContextoConemb &ctx);
ArquivoEdi escreveManemb31(const ContextoConemb &ctx, const ClienteEdi &cliente, const QList<LinhaDoManemb> &linhas);

// CONEMB 3.0A: whether a variant reads the bill's key and protocol; the proposed name; the chosen
// name with ".TXT" unless it already ends so, in any case.
bool conemb30PrecisaDaChave(const ContextoConemb &ctx, const ClienteEdi &cliente);
QString nomePropostoConemb30(const ContextoConemb &ctx, const ClienteEdi &cliente);
QString completaNomeConemb30(const QString &escolhido);
// `cliente.conemb` is the stored counter, which the headers' identifiers read.
ArquivoEdi escreveConemb30(const ContextoConemb &ctx, const ClienteEdi &cliente, const QList<ConhecimentoConemb> &conhecimentos);

// CONEMB 3.0A's selection: the statement by the installation, the panel, the side searched and the
// freight terms ("CIF", "FOB" or none), with the parameters it fixes; the screen adds the client
// (:P0, or `parametroDoCliente` by invoice), the resend value and the period or invoice range.
struct SelecaoConemb30 {
    QString sql;
    bool porFatura = false;
    const char *parametroDoCliente = "P0";
    QList<std::pair<const char *, QString>> fixos;
};
SelecaoConemb30 selecaoConemb30(const QString &instalacao, bool porFatura, bool porDestinatario, const QString &cifFob);

// The forty slots of 11 characters: series of 3 and the number zero-filled to 8, an empty slot or
// a number that is not whole "   00000000"; `serie` gives a read invoice's series.
QString slotsDeNotas(const QList<NotaDoConhecimento> &notas, const std::function<QString(const NotaDoConhecimento &)> &serie,
                     const QString &dono);

// CONEMB 4.0: each bill with what its four records read besides the selection. Its invoices carry
// their loading lists; no consignee: the blank form of its record.
struct ConhecimentoConemb40 {
    ConhecimentoConemb conhecimento;
    bool substituicaoTributaria = false;   // an observation of the bill says so
    std::optional<DestinatarioManemb> consignatario;
};
// The observations that put a bill under tax substitution, each a LIKE pattern of its statement.
inline constexpr const char *kObservacoesDeSubstituicao[] = {"%VIDE SUBST TRIBUTARIA ART 317%", "%SUBSTITUICAO TRIBUTARIA - RICMS-BA, ART. 382%",
                                                             "%SUBST. TRIB. ART 317 DO RICMS/2000%"};
// The proposed name (".TXT" is always appended to the chosen one).
QString nomePropostoConemb40(const ContextoConemb &ctx, const ClienteEdi &cliente);
ArquivoEdi escreveConemb40(const ContextoConemb &ctx, const ClienteEdi &cliente, const QList<ConhecimentoConemb40> &conhecimentos);

}  // namespace cv::edi::exporta
