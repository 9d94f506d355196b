#pragma once
// What the customer-service screen decides without a window: the typed search checked and
// padded per mode, where the goods are now, the table text and the bill's mirror page.

#include "platform/print/PageModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace cv::service {

enum class ModoDoSAC { Razao, CTe, NFe, Controle, Cnpj, Fatura, Coleta };

// The mode as it travels to the server (service/ConsultasDoSAC.h).
const char *nomeDoModo(ModoDoSAC modo);
// Whether the period applies: the name and CNPJ modes of either tab.
bool modoComPeriodo(ModoDoSAC modo);

struct ValidacaoDoSAC {
    enum class Resultado { Pesquisar, Recusar, Perguntar };
    Resultado resultado = Resultado::Recusar;
    QString texto;      // what is searched (padded for the number modes)
    QString mensagem;   // the refusal, or the question asked before searching
};
ValidacaoDoSAC validaPesquisaDoSAC(ModoDoSAC modo, const QString &digitado);

// The values the status text reads of the current bill, its newest trip and its newest list.
struct LocalFisico {
    QString situacao, conhecimento;
    QDateTime cadastro, entrega;
    QString siglaOri, cidadeOri, ufOri;
    bool temViagem = false;
    QDateTime emissaoViagem, chegada, previsao;
    QString situacaoViagem;
    bool temRelacao = false;
    QDateTime emissaoRelacao;
};
// Empty with no bill.
QString mostraLocalFisico(const std::optional<LocalFisico> &linha);

// "Tabela Utilizada".
QString textoDaTabela(const QString &tabela, const QString &filialCotacao, const QString &controleCotacao);

// The bill's values the mirror page prints.
struct NotaDoEspelho {
    QString notaFiscal;
    double volumes = 0, peso = 0, valor = 0;
};
struct EspelhoDoCTe {
    QDate impressao;   // the server's date
    QString conhecimento, filialLancamento, cifFob, siglaDes, usuario, tabela, vigencia, rota, natureza, especie;
    QDate emissao, previsao, emissaoFatura, vencimento, liquidacao;
    struct Parte { QString razao, tipo, endereco, numero, cidade, uf, cep, cnpj, inscricao; } rem, des, tom;
    QString razaoRed, cnpjRedespacho, fatura, serieDaFatura;
    double volumes = 0, peso = 0, valorDaNota = 0, pesoCubado = 0, duplicata = 0;
    double fretePeso = 0, fretePercentual = 0, freteValor = 0, pesoExcedente = 0, cat = 0, despacho = 0, gris = 0, pedagio = 0,
           seguro = 0, taxas = 0, outros = 0, porNota = 0, coleta = 0, entrega = 0, icmsIss = 0, total = 0;
    QList<NotaDoEspelho> notas;
    QStringList observacoes;
};
print::PageDocument espelhoDoCTe(const EspelhoDoCTe &e);

} // namespace cv::service
