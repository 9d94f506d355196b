#pragma once
// Relatório de Movimento de Materias: the movements of every branch in a period (the named
// statement MovimentoDoPeriodo through the generic provider of the commercial server, its last day
// whole), listed and printed by the text engine on the "Grafico" model, 66 lines of 132 columns at
// 17 cpi. Opened by the menu right Form_RelatorioDeMateriais.

#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QList>
#include <QString>

class QTableView;

namespace cv::shell { class PainelDePesquisa; }

namespace cv::sales {

struct LinhaDeMovimento {
    QDate data;
    QString tipo, codigo, descricao, observacao;
    double entrada = 0, saida = 0, saldo = 0;
};

struct CabecalhoDoMovimento {
    QString razaoSocial, tipoDeEndereco, endereco, numero, cidade, uf;
    QDate emissao, inicio, fim;
};

print::TextSettings configuracaoDoMovimento();
// The pages of the movements, in the rows' order, the full header on each.
void imprimeMovimento(print::TextJob &job, const CabecalhoDoMovimento &c, const QList<LinhaDeMovimento> &linhas);

class TForm_RelatorioDeMateriais : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeMateriais(remote::ConnectionBroker *comercial = nullptr, remote::ConnectionBroker *acesso = nullptr,
                                        QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Movimento = nullptr;
    shell::PainelDePesquisa *painel = nullptr;
    QTableView *DBGrid_Movimento = nullptr;

    bool Pesquisar();                 // "OK": the pickers' period
    void Imprimir() override;         // the rows listed, as listed
    QList<LinhaDeMovimento> linhas() const;

private:
    bool abrePeriodo(const QDate &inicio, const QDate &fim);
    remote::ConnectionBroker *m_comercial, *m_acesso;
};

} // namespace cv::sales
