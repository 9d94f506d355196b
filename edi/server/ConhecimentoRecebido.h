#pragma once
// The one server routine that writes a bill of lading from documents a shipper sent (a NOTFIS
// file, a remittance): the bill, its invoices, its waiting row, the redispatch row and the
// observation, in the caller's transaction. Outside the bill provider nothing else writes new
// bills from files, so the numbering, the zoning and the bill rules are applied here once.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace cv::db { class Connection; }

namespace cv::edi::server {

struct NotaRecebida {
    QString cnpj;          // the invoice's shipper
    QString notaFiscal;    // digits; padded to 8 by the routine
    QString serieDaNota;   // blank: "UNI"
    qint64 volumes = 0;
    double peso = 0, valorDaNota = 0;
};

struct RedespachoRecebido {
    QString codigo, fantasia, empresa, endereco, bairro, cidade, uf, cep, fone, cnpj;
};

// The components a calculated freight carries beside weight, value, fees and total; a shipper's
// file brings none of them, so they stay 0 there.
struct ComponentesDoFrete {
    double percentual = 0, pesoExcedente = 0, cat = 0, despacho = 0, porNotaFiscal = 0, gris = 0, pedagio = 0, seguro = 0,
           coleta = 0, entrega = 0, outros = 0, icmsIss = 0, baseDeCalculo = 0;
};

struct ConhecimentoRecebido {
    // the session: the bill belongs to its branch and company and is stamped with its login
    QString filial, empresa, usuario;
    QString serie, servico, tipoDeDocumento, meioDeTransporte = QStringLiteral("01");
    QString cnpjRemetente, cnpjDestinatario, cnpjResponsavelPeloFrete, cifFob;
    QString localDeColeta, localDeEntrega, cepParaSetorizar;   // city codes, 8-digit CEP
    QString natureza, especie, placaDoVeiculo;
    qint64 volumes = 0;
    double peso = 0, valorDaNota = 0, metragemCubica = 0, pesoCubado = 0;
    double fretePeso = 0, freteValor = 0, freteTaxas = 0, freteTotal = 0;
    ComponentesDoFrete outrosComponentes;
    double aliquotaIcms = 0, aliquotaIss = 0;   // percent; the amounts are FreteTotal times them
    QString cfop, classeCfop;
    QString situacaoDoCalculoDoFrete, situacaoDaImpressaoDoCtrc;
    QDate dataDeEmissao;   // invalid: left empty for the printing to set
    QList<NotaRecebida> notas;
    std::optional<RedespachoRecebido> redespacho;
    QString observacao;   // line "001" when not empty
    // how the refusals name the bill to the clerk ("Destinatário ..." by default)
    QString nomeDoDestinatario;
};

struct ConhecimentoGravado {
    QString filialLancamento, controle, filialDestino, chaveDoSetor;
};

// Writes a new bill. `agora` is the server's clock (DataDeCadastro and the history line).
// Throws data::RemoteError, naming the recipient, for a document it cannot take: no invoice, an
// invoice number that is not a number, an invoice repeated in the bill.
ConhecimentoGravado gravaConhecimentoRecebido(db::Connection &c, const ConhecimentoRecebido &k, const QDateTime &agora);

// Adds an invoice to a stored bill, summing its volumes, weight and value into the bill; the
// bill rules of the invoice entry refuse it once the bill is locked.
void acrescentaNotaAoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                  const NotaRecebida &nota, const QString &servico, const QString &nomeDoDestinatario);

// The zoning of a stored bill (its sector key and the older zoning columns), from its branch,
// delivery city, recipient and CEP; answers the key. It is the loads' server part, a folder above,
// that gives it when its module registers; until then a bill is stored without sector.
using ZoneiaConhecimento = std::function<QString(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                                 const QString &cidade, const QString &cnpjDestinatario, const QString &cep)>;
void defineZoneamentoDoConhecimento(ZoneiaConhecimento zoneia);

// The invoice number as the bills store it (trimmed, zero-filled to 8), or empty when it is not
// made of digits.
QString numeroDaNotaRecebida(const QString &nota);

}  // namespace cv::edi::server
