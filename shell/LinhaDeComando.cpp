#include "shell/LinhaDeComando.h"

#include "shell/Config.h"

namespace cv::shell {

QStringList separaLinhaDeComando(const QString &linha)
{
    QStringList out;
    int i = 0;
    const int n = linha.size();
    while (true) {
        while (i < n && linha[i] <= QLatin1Char(' '))
            ++i;
        if (i >= n)
            break;
        QString arg;
        bool quoted = false;
        while (i < n && (quoted || linha[i] > QLatin1Char(' '))) {
            if (linha[i] == QLatin1Char('"'))
                quoted = !quoted;
            else
                arg += linha[i];
            ++i;
        }
        out.append(arg);
    }
    return out;
}

ArgumentosDoMenu argumentosDoMenu(const QStringList &argumentos)
{
    const auto at = [&](int i) { return i < argumentos.size() ? argumentos[i] : QString(); };
    return ArgumentosDoMenu{at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
}

void copiaArgumentos(const ArgumentosDoMenu &a, TConfig &config)
{
    config.Login = cortado(a.Login, 15);
    config.Senha = cortado(a.Senha, 200);
    config.Filial = cortado(a.Filial, 2);
    config.Host = a.Host;
    config.ModuloParametro = a.Modulo;
    config.SenhaDoBancoDeDados = a.SenhaDoBancoDeDados;
    config.BancoDeDados = a.BancoDeDados;
    config.Compacta = a.Compacta;
}

} // namespace cv::shell
