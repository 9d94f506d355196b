#pragma once
// The quotation letter (TForm_ImpCotacao): one quotation laid out as a one-page letter to the
// client, shown on screen or written as PDF into the installation's "Cotação" folder.
// Reads the quotation through DataSetProvider_Cotacao (general data server).

#include "freight/telas/CotacaoRegras.h"

#include <QDateTime>
#include <memory>

namespace cv::data { class ProviderConnection; }
namespace cv::print { class Report; }
namespace cv::shell { struct TConfig; }

namespace cv::freight {

struct ItemDaCarta : LinhaDaCarta {
    TFrete frete;   // the item's freight components
};

struct DadosDaCarta {
    QString FilialLancamento, Controle, CnpjDoCliente, Usuario, PessoaCliente, Fone, Obs1, Obs2, Obs3;
    QDateTime Data;
    QString RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep;
    QList<ItemDaCarta> itens;
    bool encontrada = false;
};

// The quotation's query as the screen and the letter open it; the search condition follows.
inline constexpr auto kConsultaDeCotacao =
    "Select C.*, Cli.RazaoSocial,Cli.TipoDeEndereco,Cli.Endereco,Cli.Bairro,Cli.Cidade,Cli.Uf,Cli.Cep,Cli.ClassificacaoFiscal "
    "from Cotacao C left join Cliente Cli on (C.CnpjDoCliente=Cli.Cnpj)";

DadosDaCarta leCarta(cv::data::ProviderConnection &licenca, const QString &filial, const QString &controle);

// The sums of "COMPOSIÇÃO DO FRETE" over every item.
TFrete somaDosItens(const QList<ItemDaCarta> &itens);

// The covering text, line by line.
QStringList textoDaCarta(const DadosDaCarta &d, const shell::TConfig &c);

std::unique_ptr<cv::print::Report> montaCarta(const DadosDaCarta &d, const shell::TConfig &c);

// "<installation>/Cotação/Cotação_<Controle trimmed>.pdf"; the folder is created.
QString arquivoDaCarta(const QString &controle);

// With `preview` the letter is shown; without, it is written as PDF and its path returned.
// An empty quotation says "Não há Registros Selecionado para ser Impresso...!" and is still
// laid out. `licenca` null: the session's general data server.
QString ImprimeCotacao(bool preview, const QString &filial, const QString &controle,
                       cv::data::ProviderConnection *licenca = nullptr);

} // namespace cv::freight
