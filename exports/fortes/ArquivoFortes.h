#pragma once
// The import files of the Fortes accounting system, layouts 82, 55 and 36, as lines built from
// plain values; the record layouts are the tables of fortes/layouts/. No widget, no database:
// the screens read the rows and hand them over, the tests do the same with a fixture.

#include "exports/FaixasDeValor.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cv::text { class RecordWriter; }

namespace cv::exports::fortes {

enum class Versao { V82, V55, V36 };

struct ClienteFortes {
    QString codigo, cnpj, inscricao, razaoSocial, endereco, numero, complemento, bairro, cidade, uf, cep, codigoIbge;
};

struct NotaFortes {
    QString notaFiscal, danfe;
    double valor = 0;
    QDate emissao;   // the bill's
};

struct ConhecimentoFortes {
    QString conhecimento, situacao, cifFob, classeCfop, cfop, aidf, dacte;
    QString remetenteCodigo, destinatarioCodigo, ufRem, ibgeRem, ufDes, ibgeDes;
    QString regimeDoPagador;   // the payer's RegimeDeApuracao
    QDate emissao;
    double freteTotal = 0, freteBase = 0, aliquota = 0, freteIcms = 0;
    qint64 volumes = 0;
    bool cancelado() const { return situacao.trimmed() == QLatin1String("CANCELADO"); }
};

using cv::exports::FaixaDeValor;

struct ParametrosFortes {
    QString instalacao;         // NomeFantasia
    QString razaoSocial;        // of the company
    QString optanteCte;         // the branch's CT-e setting
    QString estabelecimento, serieFortes;   // the branch's Fortes settings
    QString codigoDaEmpresa;    // the firm's code in the accounting system (installation data)
    QDate hoje, inicio, fim;
    bool usarTabela = false;    // "Usar Tabela" ticked
    QList<FaixaDeValor> faixas; // IcmsCabrunel in its order
};

// The value and ICMS a layout-82 bill carries; `semFaixa` when the table was asked and no band
// held the freight (the bill then keeps its freight total).
struct ValorEIcms {
    double valor = 0, icms = 0;
    bool semFaixa = false;
};
ValorEIcms valorEIcms(const ParametrosFortes &p, const ConhecimentoFortes &b);

// The error line of a client whose city has no IBGE code.
QString erroDeCidadeSemIbge(const ClienteFortes &c);

class ArquivoFortes {
public:
    ArquivoFortes(Versao versao, ParametrosFortes parametros);
    Versao versao() const { return m_versao; }
    const ParametrosFortes &parametros() const { return m_p; }

    QString cabecalho() const;
    // `erro` receives the line for "Erros" (82: a city without IBGE code), else stays as it is.
    QString participante(const ClienteFortes &c, QString *erro = nullptr) const;
    QString documento(const ConhecimentoFortes &b, QString *erro = nullptr) const;
    QString nota(const NotaFortes &n) const;
    // `linhas`: every line of the file, the trailer included.
    QString fim(int linhas) const;

private:
    // One writer per record, cleared for each line: a file has tens of thousands of them.
    text::RecordWriter &escritor(QStringView registro) const;
    Versao m_versao;
    ParametrosFortes m_p;
    bool m_jlm, m_tabela, m_cte;
    mutable std::vector<std::pair<QString, std::shared_ptr<text::RecordWriter>>> m_escritores;
};

// What one file carries, in the order it is written: layout 82 writes each bill's invoices right
// after it (`notasDoConhecimento`, by the bill's index), layouts 55 and 36 all invoices after the
// bills (`notas`).
struct DadosFortes {
    QList<ClienteFortes> clientes;
    QList<ConhecimentoFortes> conhecimentos;
    QList<QList<NotaFortes>> notasDoConhecimento;
    QList<NotaFortes> notas;
};

// Every line of the file through `linha`, `passo` after each participant, bill and invoice line;
// the lines for "Erros" into `erros`. The number of lines, the trailer included.
int escreveArquivo(const ArquivoFortes &arquivo, const DadosFortes &dados, const std::function<void(const QString &)> &linha,
                   const std::function<void()> &passo = {}, QStringList *erros = nullptr);

} // namespace cv::exports::fortes
