#pragma once
// A shipper's NF-e as the carrier receives it: read from its XML (an NFe, or the nfeProc that
// carries the authority's protocol) and checked before the store keeps it. The server's
// GravaNFeRecebida keeps only what confereNFeRecebida passes; the import screen shows the same
// check for each file before it sends them.
#include <QDateTime>
#include <QString>

namespace cv::nfe {

// A party of the NF-e (emit or dest) with its address, as the entry registers a new client.
struct ParteDaNFe {
    QString cnpj;   // CNPJ or CPF, digits only
    QString nome, fantasia, ie, logradouro, numero, complemento, bairro, codigoMunicipio, municipio, uf, cep, fone;
};

struct NFeRecebida {
    QString chave, versao, ambiente;   // ambiente: tpAmb, "1" production, "2" homologation
    QString numero, serie, modFrete, produtos;
    QDateTime emissao;
    double valorTotal = 0, peso = 0;
    int volumes = 0;
    ParteDaNFe emitente, destinatario;
    QString protocolo;   // nProt of a protNFe with cStat 100 inside the nfeProc; empty otherwise
};

// The NF-e of the XML without any check (for an XML the store already keeps); empty key when
// the text holds no infNFe.
NFeRecebida leNFeRecebida(const QString &xml);

struct ConferenciaDaNFe {
    QString recusa;     // why the XML is refused, in Portuguese; empty when it passes
    NFeRecebida nfe;    // what could be read of it
    bool aceita() const { return recusa.isEmpty(); }
};

// The largest XML the store takes.
inline constexpr qsizetype kTamanhoMaximoDaNFe = 2 * 1024 * 1024;

// Refuses the XML with a document type or over 2 MB, one that is not an NFe or nfeProc of layout
// 1.10, 2.00 or 3.10 valid against its schema (the installation's "Esquemas/NFe"), whose
// signature does not cover infNFe or does not verify with the certificate inside it (chained to
// the installation's trusted roots, of the issuer's CNPJ root), whose key's check digit or
// fields disagree with ide and emit, or whose tpAmb is not `tpAmbDaFilial` (not compared when empty).
ConferenciaDaNFe confereNFeRecebida(const QString &xml, const QString &tpAmbDaFilial);

// The tpAmb of a branch's environment as FILIAL.Ambiente keeps it ("Produção" or "Homologação").
QString tpAmbDoAmbiente(const QString &ambienteDaFilial);

// What the store answers for a key it already keeps.
inline constexpr auto kNFeJaGravada = "NF-e já gravada nos XML recebidos";

}  // namespace cv::nfe
