#pragma once
// The warehouse's part of the application server (logistics identity): the product provider
// with its packaging, kit, photo and responsible-person details; group kinds, material types,
// positions and their types, the clients' web users; the methods that keep the client's group
// tree, generate and remove positions and store a web user's password. One transaction per call.

#include <QList>
#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::warehouse { struct NivelDeGeracao; }

namespace cv::warehouse::server {

inline constexpr auto ProviderProduto = "DataSetProvider_Produto";
inline constexpr auto ProviderGrupoTipo = "DataSetProvider_GrupoTipo";
inline constexpr auto ProviderTipoDeMaterial = "DataSetProvider_TipoDeMaterial";
inline constexpr auto ProviderLocalizacao = "DataSetProvider_Localizacao";
inline constexpr auto ProviderLocalizacaoTipo = "DataSetProvider_LocalizacaoTipo";
inline constexpr auto ProviderUsuario = "DataSetProvider_Usuario";
inline constexpr auto FormProdutoConsulta = "Form_ProdutoConsulta";

// The product's NossoCodigo: the client's SiglaDoCliente + the material type, then the next
// four-digit suffix under that prefix among every branch of the client (the client's row locked
// first, so two sessions never take one code). Empty when the highest stored one does not end
// in four digits.
QString ProximoNossoCodigo(db::Connection &c, const QString &cliente, const QString &tipoDeMaterial);

// A group of `filial` and `cnpj`: an empty `codigo` inserts with the next code of that client at
// the branch (six digits), a given one changes that group in place. Refused: a kind not
// registered, a parent that is not a group of the kind just before (a group of the first kind
// is a top group, parent "000000"). Returns the group's code.
QString GravaGrupoDeProduto(db::Connection &c, const QString &filial, const QString &cnpj, const QString &codigo,
                            const QString &codigoDoTipo, const QString &conteudo, const QString &parente,
                            const QString &codigoNoCliente);
// The group and every group below it; products keep their group columns. The count removed.
int ExcluiGrupoDeProduto(db::Connection &c, const QString &filial, const QString &cnpj, const QString &codigo);

// Positions of `filial` from the levels, all values checked before anything is written, codes
// from the branch's counter; the count made.
int GeraLocalizacoes(db::Connection &c, const QString &filial, const QList<NivelDeGeracao> &niveis);
// The positions with their items; one under a pallet with balance refuses the whole call.
int ExcluiLocalizacoes(db::Connection &c, const QString &filial, const QStringList &codigos);

// The client's batch of pallet `lote` of product `produto` at `filial`: refused for a pallet the
// branch does not hold; a pallet whose batch is already that text stays as it is. Rows changed.
int GravaLoteDeOrigem(db::Connection &c, const QString &filial, const QString &produto, const QString &lote, const QString &loteDeOrigem);

// Stores the typed password, upper case, as a salted hash bound to the user's login.
bool GravaSenhaDoUsuarioWeb(db::Connection &c, const QString &cnpj, const QString &codigoDoUsuario, const QString &senha);
// What the web systems ask: whether `usuario` of client `cnpj`, active, has that password.
bool ConfereSenhaDoUsuarioWeb(db::Connection &c, const QString &cnpj, const QString &usuario, const QString &senha);

// The screens whose menu rows the warehouse seeds, as the menu's Form names.
QStringList TelasDoArmazem();

} // namespace cv::warehouse::server
