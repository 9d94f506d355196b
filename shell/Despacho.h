#pragma once
// The menu dispatch: a menu row's `Form` value opens its screen inside the main window.
// Sixty-six names have their own set-up, kept in one table; every other name opens the class
// registered as "T" + the name. The fields a case sets reach the screen as Qt properties
// (declare them with Q_PROPERTY, or read the dynamic property) before it is shown.

#include <QRect>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <span>

class QMdiArea;
class QWidget;

namespace cv::shell {

struct TConfig;

struct LinhaDoMenu {
    QString Id, Parent, DescricaoDoMenu, Comentario, Conta, Form;
};

enum class Preparo {
    Abre,                    // open or bring to front
    RelacaoDeEntrega,        // "Completo" by menu Id; other Ids only centre an open one
    ServidoresSefaz,         // new screen: "TipoDeDocumento", then its Ajuda button loads the list
    TabelaDeErros,           // new screen: "TipoDeDocumento"
    SoMasterOuAdministrador, // refused to every other login
    ContratoDeFrete,         // "Origem", "VariosContratos"
    EmissaoDeManifesto,      // "TodasAsSeries"
    NotaFiscalCadastro,      // "CalculoDeFrete", "ManutencaoDeConhecimento" by menu Id
    Motorista,               // "ModoCadastro" by menu Id
    FornecedorLoja,          // "Modo" by menu Id: the promotional suppliers' or stores' view
};

struct ItemDoDespacho {
    const char *form;        // compared exactly, untrimmed, with case
    const char *legenda;
    int subsistema;
    Preparo preparo;
};

std::span<const ItemDoDespacho> itensDoDespacho();
const ItemDoDespacho *itemDoDespacho(const QString &form);

// What a case sets on the screen for this row and session. `nova`: the screen is being
// created (some values go only to a new screen).
QVariantMap ajustesDoItem(const ItemDoDespacho &item, const LinhaDoMenu &linha, const TConfig &c, bool nova);

inline constexpr const char *kMensagemNaoConfigurado =
    "Este item de Menu ainda não esta configurado...\rFavor entrar em contato com o Administrador do Sistema";
inline constexpr const char *kMensagemSoMaster = "Opção disponível apenas para Usuários MASTER ou ADMINISTRADOR";

class Despacho {
public:
    // `imagem` gives the main window's picture in the area's coordinates (screens centre over it).
    Despacho(QMdiArea *area, std::function<QRect()> imagem, const TConfig &config);

    // Runs the dispatch for a menu row. The screen opened or brought to the front, or null.
    QWidget *despacha(const LinhaDoMenu &linha);

    // Standard case: brings an open screen of `classe` to the front or creates, centres and
    // shows one; `ajustes` go to the screen either way. Null when the class is not registered.
    QWidget *abreTela(const QString &classe, const QVariantMap &ajustes = {});
    // AbreFormPorClasse: the generic path; the message when the class is unknown or fails.
    QWidget *AbreFormPorClasse(const QString &classe);

    QWidget *telaAberta(const QString &classe) const;

private:
    QWidget *casoDaTabela(const ItemDoDespacho &item, const LinhaDoMenu &linha);
    QRect imagem() const;

    QMdiArea *m_area;
    std::function<QRect()> m_imagem;
    const TConfig &m_config;
};

// Sets `ajustes` as properties of `tela`.
void aplicaAjustes(QWidget *tela, const QVariantMap &ajustes);

} // namespace cv::shell
