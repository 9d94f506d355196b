#pragma once
// Rules of the freight-table register that need no window: codes of new rows, the key typed
// into the CNPJ mask, the checks before a route is posted and the key of a route end.

#include <QString>
#include <QStringList>

namespace cv::freight {

// The code after `ultimo` (trimmed) at `largura`: "00001" after an empty one.
QString ProximoCodigo(const QString &ultimo, int largura);

// The greatest of `codigos` (trimmed, compared as text), or empty.
QString MaiorCodigo(const QStringList &codigos);

// What the register does with a typed table key: a CNPJ mask whose 15th character is blank
// holds a CPF, rebuilt as 999.999.999-99; the empty mask gives an empty key.
QString ChaveDaTabelaDigitada(const QString &digitada);

// Why a route cannot be posted; Nenhuma when it can.
enum class RecusaDaRota { Nenhuma, SemAcessoOrigem, SemAcessoDestino, SemChaveOrigem, SemChaveDestino };
RecusaDaRota VerificaRota(const QString &acessarOrigem, const QString &acessarDestino, const QString &chaveOrigem,
                          const QString &chaveDestino);

inline constexpr double FimDaEscala = 28000;

// What the route-key dialog was given for one end.
struct EntradaDaChave {
    QString tipo;            // AcessarOrigem / AcessarDestino
    QString filial;          // list item "01  SPO"
    QString uf;              // list item "SP  SAO PAULO"
    QString cidade;
    QString cepInicial, cepFinal;
    QString regiao;          // list item "CODIGO  DESCRICAO"
    QString regioes;         // list item "CODIGO  NOME" (RegioesNome)
    QString filialDestino;   // list item
    QString tabelaGeral;     // the general table under the grid cursor
};

// The key value and, for "REGIOES", the product text; `erro` holds the dialog's message when
// the entry is refused. The city check against the register is the caller's.
struct ChaveDaRota {
    bool ok = false;
    QString erro;
    QString chave;
    QString produto;         // only for "REGIOES"
    bool produtoMuda = false;
};
ChaveDaRota MontaChaveDaRota(const EntradaDaChave &e);

} // namespace cv::freight
