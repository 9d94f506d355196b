#pragma once
// The return screen's own reader of a bank's return file: the header names the bank, each
// detail gives the duplicata's key (the firm's use field), the occurrence, its dates and the
// amounts. The whole file is read before anything is applied: a bad header or a malformed
// value refuses the file.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>

namespace cv::text { class RecordLayout; }

namespace cv::collection {

inline constexpr auto RetornoInvalido = "Não é um Arquivo de Retorno Válido!";

struct DetalheDoRetorno {
    int linha = 0;                         // of the file, 1-based
    QString empresa, fatura, serie, ordem; // as read (ordem "001/001" when the layout has none)
    QString ocorrencia;                    // two characters
    QDate dataDaOcorrencia, dataDoCredito; // invalid: none in this detail
    QString nossoNumero;                   // empty when the layout gives none
    bool nomeiaConta = false;              // the layout names the payee's account: agencia and conta as read
    QString agencia, conta;
    double tarifa = 0, outrasDespesas = 0, iof = 0, valorPago = 0, juros = 0;
    QString motivos[3];
};

struct ArquivoDeRetorno {
    QString banco;                         // empty: no header, read generically
    QList<DetalheDoRetorno> detalhes;
};

class ErroDoRetorno : public std::runtime_error {
public:
    explicit ErroDoRetorno(const QString &m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

// Raises ErroDoRetorno with RetornoInvalido for a bad header, or with the line and positions
// of a malformed value (or of a missing second line of 001 or segment U of 008's CNAB 240).
// Layouts: 008 CNAB 240 (T then U), 748, 001 (two lines), the generic 400 columns with the
// adjustments of 237, 041, 389 and 341 (these four name the payee's agency and account in each
// detail).
ArquivoDeRetorno leRetornoDoBanco(const QByteArray &conteudo);

// How this reader takes one detail of `banco`: the width of the file it reads that bank's
// return in (240 for 008, whose return it reads only as CNAB 240) and the record of each line
// of the detail, in order (two for 001 and 008, one for the others). A writer of returns (the
// homologation bank) fills what it reads there.
struct LeituraDoDetalhe {
    int largura = 400;
    QList<const text::RecordLayout *> linhas;
};
LeituraDoDetalhe leituraDoDetalhe(const QString &banco);

} // namespace cv::collection
