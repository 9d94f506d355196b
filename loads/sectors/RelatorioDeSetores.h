#pragma once
// The sector report by delivering branch, city or kind ("Relatório de Setores", 125 columns at
// 17 cpi): its statement from the screen's choice, every value a parameter, and its pages.

#include "shell/MolduraDosRelatorios.h"

#include <QList>
#include <QString>

namespace cv::print { class TextJob; }

namespace cv::loads::sectors {

enum class ImprimirPor { Filial, Cidade, TipoDeSetor };

struct EscolhaDoRelatorioDeSetores {
    ImprimirPor por = ImprimirPor::Filial;
    QString filial;        // the branch item ("01-SPO"); empty: every branch ("TODAS")
    QString cidade;        // the city code found by "OK"
    QString tipo, uf;      // the kind's first 3 characters, the state (empty: any)
};

struct ConsultaDeSetores {
    shell::ConsultaDoRelatorio consulta;
    QString titulo, semRegistros;
};
ConsultaDeSetores consultaDeSetores(const EscolhaDoRelatorioDeSetores &e);

struct SetorDoRelatorio {
    QString tipo, cidadeCodigo, codigo, bairro, filialDestino, uf, cidade;
};

// The pages: the header on each (the server's time stamp, the title, the page number), two
// sectors a line, a new page when line 63 is passed or the delivering branch changes.
void imprimeSetores(print::TextJob &job, const QString &dataHora, const QString &titulo, const QList<SetorDoRelatorio> &setores);

// The neighbourhood, Geomapas and client sectors ("Relatório de Setores", 132 columns at 17 cpi).
enum class AbaDeSetores { Bairro, Geomapas, Cliente };

struct EscolhaDeSetoresNovo {
    AbaDeSetores aba = AbaDeSetores::Bairro;
    QString cidade, uf;          // "Bairro": the city typed, the state's first 2 characters
    bool escolheNome = false;    // "Escolher o Bairro"/"Escolher o Cliente"; the GEO tab: a name other than "TODOS"
    QString nome;
    bool incremental = false;    // "Pesquisa Incremental"
    QString ordem;               // the tab's "Ordernar por" choice
    QString especiais = QStringLiteral("SIM");
};

struct ConsultaDeSetoresNovo {
    shell::ConsultaDoRelatorio consulta;
    QString recusa;              // a chosen name left empty: the message, nothing read
    QString subtitulo, tipo, semRegistros;
};
ConsultaDeSetoresNovo consultaDeSetoresNovo(const EscolhaDeSetoresNovo &e);

struct LinhaDeSetoresNovo {
    QString codigo, bairro, cepInicial, cepFinal, cnpj, razaoSocial, cidade, uf;
};

// The pages of a tab: the company, the title and page on line 1, the subtitle, the kind and the
// date, two ranges a line (one client a line), the totals line after the last row.
void imprimeSetoresNovo(print::TextJob &job, AbaDeSetores aba, const QString &empresa, const ConsultaDeSetoresNovo &q,
                        const QString &data, const QList<LinhaDeSetoresNovo> &linhas);

} // namespace cv::loads::sectors
