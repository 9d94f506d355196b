#pragma once
// The received-invoices report without widgets: the selection of both versions, their text
// pages, and the e-mail's addressees, body and attachment name. The screens
// (RelatorioNotasRecebidas, RelatorioNotasRecebidasAntigo) only gather the choices and rows.

#include "platform/data/Provider.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace cv::print { class TextJob; }

namespace cv::invoices {

enum class TipoDeFornecedor { Loja, Fabrica };
enum class TipoDeRelatorio { EmDeposito, Entregue };
enum class OrdemDeSaida { NotaFiscal, DataSaidaEntrada, MinutaControle };
enum class DataDoAntigo { Emissao, Cadastro };

// "Notas em Depósito" / "Notas Entregue", as the screen's list shows them.
QString textoDoTipoDeRelatorio(TipoDeRelatorio tipo);

struct ParteDoRelatorio {
    QString Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Cidade, Uf;
};

struct NotaRecebida {
    QString Controle, Conhecimento, NotaFiscal, OrdemDeCompraAlternativo;
    QDate DataDeCadastro, DataDeEmissao;
    int Volumes = 0;
    double Peso = 0, ValorDaNota = 0;
};

struct SelecaoDoRelatorio {
    QString sql;
    data::Params params;
};

struct EscolhasNotasRecebidas {
    TipoDeFornecedor fornecedor = TipoDeFornecedor::Loja;
    TipoDeRelatorio tipo = TipoDeRelatorio::EmDeposito;
    OrdemDeSaida ordem = OrdemDeSaida::NotaFiscal;
    std::optional<QDate> inicio, fim;   // only the dates switched on
    QString cnpjRemetente, cnpjDestinatario;
};
SelecaoDoRelatorio selecaoNotasRecebidas(const EscolhasNotasRecebidas &e);

struct EscolhasNotasRecebidasAntigo {
    QString cnpj;
    QDate inicio, fim;
    DataDoAntigo data = DataDoAntigo::Emissao;
};
SelecaoDoRelatorio selecaoNotasRecebidasAntigo(const EscolhasNotasRecebidasAntigo &e);
SelecaoDoRelatorio selecaoFreteRecebidoAntigo(const EscolhasNotasRecebidasAntigo &e);

// What the page header shows besides the rows.
struct CabecalhoNotasRecebidas {
    QString dataHora;                   // the server's date and time as text
    TipoDeRelatorio tipo = TipoDeRelatorio::EmDeposito;
    std::optional<QDate> inicio, fim;
    ParteDoRelatorio remetente, destinatario;
};

struct CabecalhoNotasRecebidasAntigo {
    QString dataHora;
    QDate inicio, fim;
    ParteDoRelatorio cliente;
    std::optional<double> frete;        // empty: "Sem Frete"
};

// Lays the pages into an opened job (66 lines; 109 or 133 columns, 17 cpi). `aCadaLinha` runs
// after each invoice line (the screen's progress bar).
void imprimeNotasRecebidas(print::TextJob &job, const CabecalhoNotasRecebidas &cab, const QList<NotaRecebida> &notas,
                           const std::function<void()> &aCadaLinha = {});
void imprimeNotasRecebidasAntigo(print::TextJob &job, const CabecalhoNotasRecebidasAntigo &cab,
                                 const QList<NotaRecebida> &notas, const std::function<void()> &aCadaLinha = {});

// The job's settings as both versions print: 66 lines, 17 cpi, Epson, striped preview.
void preparaTrabalhoNotasRecebidas(print::TextJob &job, int colunas);

struct ContatoDoRelatorio {
    QString Marcada, Nome, Contato;
};
// The free address when `outroEmail`, else each marked ("SIM") address followed by ";".
QString destinatariosDoRelatorio(bool outroEmail, const QString &enderecoLivre, const QList<ContatoDoRelatorio> &contatos);
QStringList corpoDoEmailDoRelatorio(const QString &segundaLinha, const QString &fone);

// `nome` + ".txt" (unless it ends so already) kept to the characters a file name may hold, so a company name with "/" or
// ".." cannot place the file outside `pasta`; the full path inside `pasta`.
QString arquivoDoRelatorio(const QString &pasta, const QString &nome);

} // namespace cv::invoices
