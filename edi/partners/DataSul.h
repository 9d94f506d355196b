#pragma once
// The file a shipper on the DataSul ERP exchanges with the carrier, both ways, on the record
// engine: the remittance it sends (header "01" and one recipient with its invoice a "02" line)
// read into values, and the period's return the carrier writes (bills, invoices' instalments,
// occurrences) laid into its lines. No database and no widget: the server's import and
// generation, the screens and the tests share these.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::edi::datasul {

// A stored line is its two halves: positions 1-206 and 207-456.
inline constexpr int kPrimeiraMetade = 206;
inline constexpr int kSegundaMetade = 250;
QString primeiraMetade(const QString &linha);
QString segundaMetade(const QString &linha);
// The line whole again, blank-filled to its full width, as the record table reads it.
QString linhaInteira(const QString &linha1, const QString &linha2);

// The record kind of a line: its first two characters.
QString tipoDaLinha(const QString &linha);
// The shipper of a remittance: positions 17-30 of its first line as "99.999.999/9999-99"
// (whatever stands there when the line is no header).
QString cnpjDoCabecalho(const QString &linha);
// 14 digits as a CNPJ, 11 as a CPF; any other length gives "".
QString documentoFormatado(const QString &digitos);

struct LinhaDaRemessa {
    int numero = 0;   // the line's number in the file, for messages
    QString documento, incricaoEstadual, razaoSocial, endereco, bairro, cidade, uf, cep;
    QString notaFiscal;
    qint64 volumes = 0;
    double peso = 0, valorDaNota = 0, cubagem = 0;   // kg, money, m³
    QString transportadora, redespacho, enderecoDoRedespacho, cidadeDoRedespacho, ufDoRedespacho;
    // Another carrier takes the goods on: its short name differs from the shipment's carrier.
    // A blank short name names no carrier.
    bool temRedespacho() const;
};

// A "02" line read through the remittance's table; a malformed number raises
// std::runtime_error naming the line and the field's positions. `numeros` false: the texts only.
LinhaDaRemessa leLinhaDaRemessa(const QString &linha, int numero, bool numeros = true);

// The correction row the import fills from a "02" line (type and number of the address are the
// clerk's to type).
struct AcertoDaLinha {
    QString cnpj, incricaoEstadual, razaoSocial, endereco, bairro, cidade, uf, cep;
};
AcertoDaLinha acertoDaLinha(const LinhaDaRemessa &l);

// ---- the carrier's return file

struct CtDoRetorno {
    QString conhecimento;   // the bill's 12-digit number
    QDate emissao;
    double freteTotal = 0, baseDeCalculo = 0, aliquotaIcms = 0, icms = 0;
    QString servico;
    QStringList notas;      // NotaFiscal of each invoice of the bill
};

struct ParcelaDoRetorno {   // one instalment of an invoice (fatura)
    QString fatura;
    QDate emissao, vencimento;
    double valor = 0, desconto = 0, jurosAoDia = 0;
    QStringList conhecimentos;   // the invoice's bills, each's number
};

struct OcorrenciaDoRetorno {   // one occurrence on one invoice of its bill
    QString notaFiscal, codigo, descricao;
    QDate data;
};

struct RetornoDataSul {
    QDateTime momento;   // the server's clock when the file was asked for
    QString cnpjEmitente, nomeEmitente, cnpjDestinatario;   // digits, name
    QList<CtDoRetorno> cts;
    QList<ParcelaDoRetorno> parcelas;
    QList<OcorrenciaDoRetorno> ocorrencias;
};

// Every line of the file in its order, the trailer last. A value longer than its field raises
// exporta::ErroDoArquivoEdi naming the record, before any line is written.
QStringList linhasDoRetorno(const RetornoDataSul &r);

// "Remessa_" + the installation + "_ddmm_hhmm_HS", from the server's clock.
QString nomeProposto(const QString &nomeFantasia, const QDateTime &agora);
// The chosen name with ".TXT" when it has no extension.
QString comExtensao(const QString &nome);

}  // namespace cv::edi::datasul
