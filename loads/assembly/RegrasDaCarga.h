#pragma once
// The rules of the load assembly screen that need no window: the checks before a delivery list
// with their singular and plural texts.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace cv::loads {

inline constexpr auto CargaNova = "NOVA CARGA";
inline constexpr auto CargaAguardando = "AGUARDANDO EXPORTACAO";
inline constexpr auto CargaGerada = "CARGA GERADA";
inline constexpr auto CargaExportada = "CARGA EXPORTADA";
inline constexpr auto TipoZervo = "ZERVO";

// Whether the order's situation, as Reprograma_Pedidos answers it, stops a delivery list.
bool situacaoParaORE(const QString &rSituacao);

// "[splural]" "s", "[splural1]" "ão", "[splural2]" "is" when the list has more than one entry,
// otherwise "", "á", "l".
QString plural(QString modelo, int quantidade);

struct ItemParaRelacao {
    QString numero;              // the invoice
    bool temConhecimento = false;
    QString conhecimento;        // the bill's number
    QString situacaoEmbarque;    // the bill's waiting state ("INDISPONIVEL PARA ENTREGA" when none)
    bool temDataDeEntrega = false;
};

struct CargaParaRelacao {
    QString situacao, placa, parceiro;
    bool emEdicao = false;
    QList<ItemParaRelacao> itens;
    int listasAbertasDoVeiculo = 0;
    int limiteDeListas = 0;
};

// The message that stops "Gerar Relação de Entrega" (empty: it may go on): the first failing
// rule of the load's state, then the gathered rules of its items, then the vehicle's open
// lists; a partner load without plate is not counted against an empty plate.
QString verificaCargaParaRelacao(const CargaParaRelacao &carga);

// A plate that names a vehicle: not empty and not only the mask's "-".
bool temPlaca(const QString &placa);

// The older screen's load before a delivery list or a manifest; the counts are over the items
// the server holds, not the screen's unsaved ones.
struct CargaParaGerar {
    QString situacao, placa;
    bool emEdicao = false;
    bool semItensNaTela = false;
    int itens = 0, pedidos = 0, disponiveis = 0;
    int listasAbertasDoVeiculo = 0, limiteDeListas = 0;
};

// The message that stops the delivery list (manifesto false) or the manifest: the first failing
// check, or empty to go on. A load whose items are partly out of reach asks `prossegue` with the
// warning ("...Deseja prosseguir?"): No stops with the gathered refusal.
QString verificaCargaParaGerar(const CargaParaGerar &carga, bool manifesto, const std::function<bool(const QString &)> &prossegue);

// A document of the load trees as its row gives it.
struct DocumentoDaCarga {
    QString situacaoDoEmbarque, grupo, nomeDoDestinatario, numero, nomeDoRemetente;
    QDateTime dataMaxima, dataEntrega, emissao;
    double pesoPedido = 0, valorDoPedido = 0, peso = 0, valor = 0;
};

inline constexpr int LarguraDaLoja = 33;
inline constexpr int LarguraDoDocumento = 130;

// The texts of the five levels: situation, store group, store with its delivery date, the
// latest leaving date with its weekday, the document line.
QStringList caminhoDoDocumento(const DocumentoDaCarga &d);
// The weekday of a date with its first letter in upper case ("Sexta-feira"); empty when invalid.
QString diaDaSemana(QDate data);
// The text of a node on the path a move takes: the totals suffix off at levels 0 to 3, the store
// by its name alone, the document line whole.
QString textoNoCaminho(const QString &texto, int nivel);

} // namespace cv::loads
