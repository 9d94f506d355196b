#pragma once
// The SPED-structured files of a period's CT-e, as lines built from plain values on the tables of
// sped/layouts: the SPED file's seven opening records, and the G5 accounting system's whole file
// (block 0 with the company, the accountant and every participant, block D with each transport
// document and its invoices, the empty blocks and the closing counts). No widget, no database.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace cv::exports::sped {

// The seven digits of a municipality from a stored IBGE code ("35.503.08" gives "3550308").
QString municipio(const QString &codigoIbge);

struct EmpresaSped {
    QString razaoSocial, cnpjFilial, uf, inscricao, ibgeFilial;
    // the G5 file's 0005
    QString fantasia, cep, tipoDeEndereco, endereco, numero, bairro, fone, email;
};
struct ContabilistaSped {
    QString nome, cpf, crc, cnpj, cep, tipoDeEndereco, endereco, numero, complemento, bairro, telefone, fax, email, ibge;
};
// The installation's own establishment of record 0140.
struct EstabelecimentoSped {
    QString cnpj, nome, uf, inscricao, municipio, inscricaoMunicipal;
};
struct ParticipanteSped {
    QString cnpj, razaoSocial, inscricao, tipoDeEndereco, endereco, numero, bairro, uf, ibge;
};

QString registro0000Sped(const EmpresaSped &e, const QDate &inicio, const QDate &fim);
QString registro0001();
QString registro0100(const ContabilistaSped &c);
QString registro0110();
QString registro0111();
QString registro0140(const EstabelecimentoSped &e);
// The SPED file's one participant: the payer of a CT-e, its city by the side that pays.
QString registro0150(const ParticipanteSped &p, bool isentoQuandoVazio);

// The seven lines of the SPED file.
QStringList arquivoSped(const EmpresaSped &e, const ContabilistaSped &c, const EstabelecimentoSped &estabelecimento, const ParticipanteSped &pagador,
                        const QDate &inicio, const QDate &fim);

// One CT-e of the G5 file, with its invoices.
struct NotaG5 {
    QString notaFiscal;
    double valor = 0, peso = 0;
    qint64 volumes = 0;
};
struct DocumentoG5 {
    QString conhecimento, situacao, cifFob, classeCfop, cfop;
    QString cnpjRemetente, inscricaoRemetente, cnpjDestinatario, inscricaoDestinatario, cnpjConsignatario, cnpjRedespacho;
    QString ibgeRemetente, ibgeDestinatario, ibgeRemOriginal;
    bool ibgeDestinatarioNulo = false;
    QDate emissao;
    double percentual = 100, freteTotal = 0, freteIcms = 0, aliquota = 0;
    // the fifteen freight components, in their order
    double peso = 0, valor = 0, cat = 0, gris = 0, pedagio = 0, seguro = 0, coleta = 0, entrega = 0, despacho = 0, percentualDoFrete = 0,
           pesoExcedente = 0, porNota = 0, taxas = 0, outros = 0, ademe = 0;
    QList<NotaG5> notas;
};
// The document's value and ICMS: the percentage mode's freight share at its rate, a partial
// bill's components grossed up by the ICMS, or the stored freight and ICMS.
struct ValoresDoDocumento {
    double valor = 0, icms = 0;
};
ValoresDoDocumento valoresDoDocumento(const DocumentoG5 &d, std::optional<double> fatorDoModoPercentual);

// The participant checks of the G5 file (the CNPJ or CPF, and the state registration), each
// fault as the screen lists it.
QStringList errosDoParticipante(const ParticipanteSped &p);

struct ConteudoG5 {
    EmpresaSped empresa;
    ContabilistaSped contabilista;
    QDate inicio, fim;
    QList<ParticipanteSped> participantes;
    QList<DocumentoG5> documentos;
    double pis = 0, cofins = 0;
    std::optional<double> fator;   // the percentage mode's factor, when on
};
struct SaidaG5 {
    std::function<void(const QString &)> linha;
    std::function<void()> passo;   // after each participant and each document
};
// Writes the whole file; the participants' faults come back in their order.
QStringList escreveArquivoG5(const ConteudoG5 &c, const SaidaG5 &saida);

}  // namespace cv::exports::sped
