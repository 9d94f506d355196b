#pragma once
// "Cadastro de Representantes" (TForm_RepresentadesCadastro, menu row Form_RepresentadesCadastro):
// the representatives over DataSetProvider_Representante and the firms of the current one over
// DataSetProvider_Representado, both on the commercial server, which alone writes their pairs
// and removes a representative (DeletaRepresentante); and its printed list
// (TForm_Representante_Relatorio), a Letter page report read through DataSetProvider_Geral.

#include "platform/print/PageModel.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

inline constexpr auto MsgRepresentanteNaoCadastrado = "Representante não Cadastrado...";
inline constexpr auto MsgNadaParaImprimir = "Não há nenhum Representante para ser Impresso...";
inline constexpr auto MsgEmConstrucao = "Desculpe...Item ainda em Construção";
inline constexpr auto MsgAguardeRepresentantes = "Aguarde! Pesquisando Representantes";

// One line of the printed list: a represented firm under its representative.
struct ParDoRepresentante {
    QString representante, cnpjRepresentante, enderecoRepresentante, cidadeRepresentante, contatoRepresentante, foneRepresentante;
    QString representado, cnpjRepresentado, enderecoRepresentado, cidadeRepresentado, contatoRepresentado, foneRepresentado;
    QString filialDestino;
};

// "RUA" + " " + street + " " + number, the type cut to three characters: the printed address.
QString enderecoImpresso(const QString &tipo, const QString &endereco, const QString &numero);
// The mark of a firm: the printing session's Sigla when a branch registered it, "*" on the
// representative's own row (no branch).
QString marcaDaFilial(const QString &filialDestino, const QString &siglaDaSessao);
// The list's pages, one group per representative, the header on every page.
print::PageDocument paginasDosRepresentantes(const QList<ParDoRepresentante> &pares, const QString &siglaDaSessao, const QDateTime &agora);

class TForm_Representante_Relatorio : public QObject {
    Q_OBJECT
public:
    explicit TForm_Representante_Relatorio(remote::ConnectionBroker *comercial, QObject *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Relatorio;
    // Empty: every representative.
    void Abre(const QString &cnpjRepresentante);
    QList<ParDoRepresentante> Pares() const;
    print::PageDocument Paginas() const;
    void Visualiza();

private:
    remote::ConnectionBroker *m_comercial;
};

class TForm_RepresentadesCadastro : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RepresentadesCadastro(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Representante, *ClientDataSet_Representado;
    QTableView *DBGrid_Representante, *DBGrid_Representado;
    QLabel *Label_Quantidade, *Label_NomeDoRepresentante;
    QPushButton *BitBtn_Novo, *BitBtn_Confirmar, *BitBtn_Cancelar, *BitBtn_Deletar, *BitBtn_Anterior, *BitBtn_Proximo;
    QPushButton *BitBtn_Impressao, *BitBtn_ImprimirTudo, *BitBtn_Ajuda, *BitBtn_Fechar;
    QPushButton *BitBtn_Localizar, *BitBtn_Todos, *BitBtn_NovaRepresentada, *BitBtn_ExcluirRepresentada, *BitBtn_AlterarFilial;

    // The prompt's answer, as the search takes it: 30 characters, upper case.
    void Localizar(const QString &razaoSocial);
    void LocalizarClick();   // asks for the name first
    void Todos();
    void Novo();
    void Confirmar();
    void Cancelar();
    void Deletar();
    void NovaRepresentada();
    void ExcluirRepresentada();
    void AlterarFilial();
    void Impressao();
    void ImprimirTudo();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void abreLista(const char *sql, const QString &razaoSocial = {});
    void mostraRepresentante();
    QString nomeDoCliente(const QString &cnpj);
    void imprime(const QString &cnpj);
    remote::ConnectionBroker *m_comercial;
};

// The representatives' screens in the screen registry, for the menu's dispatch by name.
void registraTelasDeRepresentantes();

} // namespace cv::sales
